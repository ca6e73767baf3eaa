/*
 * Turns a position counted from 1 into a vector index and throws for anything outside the list, so
 * an empty list has no valid position.
 */
#include "model/col_bludo.h"

namespace orimanta {

std::size_t indexOfPosition(int position, std::size_t count)
{
    if (position < 1 || std::cmp_greater(position, count))
        throw Error(ErrorCode::outOfRange, QString("В списке нет элемента с номером %1").arg(position));
    return static_cast<std::size_t>(position) - 1;
}

} // namespace orimanta
