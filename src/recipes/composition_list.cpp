#include "recipes/composition_list.h"

#include "recipes/recipe_fields.h"

#include <array>

namespace orimanta {

namespace {

using R = clsProds;

/// The member that each element feeds. Six members come twice, and the later element wins.
// clang-format off
constexpr auto elementMembers = std::to_array<double clsProds::*>({
    /*  0 */ &R::SV, &R::Bel, &R::BelG, &R::BelR, &R::Gir, &R::GirG, &R::GirR, &R::MD, &R::Kr, &R::Kl,
    /* 10 */ &R::AO, &R::AM, &R::cGir, &R::CUg, &R::UG_SV, &R::Gir_SV,
    /* 16 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 24 */ &R::Org, &R::Zola, &R::Na, &R::K, &R::Ca, &R::Mg, &R::P, &R::Fe,
    /* 32 */ &R::a, &R::b, &R::B1, &R::B2, &R::PP, &R::c,
    /* 38 */ &R::En, &R::Voda, &R::BelG, &R::BelR,
    /* 42 */ &R::NGK, &R::PNGK, &R::Hol, &R::GirG, &R::GirR,
    /* 47 */ &R::RE, &R::TE, &R::NE, &R::AM, &R::AO,
    /* 52 */ &R::валин, &R::изолейцин, &R::лейцин, &R::лизин, &R::метионин, &R::треонин, &R::триптофан,
             &R::фенилаланин, &R::аланин, &R::аргинин, &R::аспарагиновая, &R::гистидин, &R::глицин,
             &R::глутаминовая, &R::оксипролин, &R::пролин, &R::серин, &R::тирозин, &R::цистин,
    /* 71 */ &R::масляная, &R::капроновая, &R::каприловая, &R::каприновая, &R::лауриновая,
             &R::миристиновая, &R::пентадекановая, &R::пальмитиновая, &R::маргариновая, &R::стеариновая,
             &R::арахиновая, &R::бегеновая, &R::лигноцериновая, &R::миристолеиновая, &R::пальмитолеиновая,
             &R::олеиновая, &R::гадолеиновая, &R::эруковая, &R::линолевая, &R::линоленовая,
             &R::арахидоновая,
    /* 92 */ &R::MGK, &R::РПВ, &R::НПВ, &R::Аденин, &R::Гуанин, &R::PH,
});
// clang-format on
static_assert(elementMembers.size() == 98);

/// The length of a list tells which of the four layouts it has.
qsizetype elementsInLayout(qsizetype length)
{
    if (length <= 13)
        return 10;
    if (length <= 15)
        return 15;
    return length <= 25 ? 16 : std::ssize(elementMembers);
}

} // namespace

void readCompositionList(QStringView list, const Scale& scale, clsProds& row)
{
    if (list.isEmpty())
        return;
    // Split in place: a recipe has one list of some hundred elements in each of its rows. Only the
    // elements that a layout can use are kept, but all are counted, since their number tells the layout.
    std::array<QStringView, elementMembers.size()> elements;
    qsizetype found = 0;
    for (qsizetype start = 0;;) {
        qsizetype end = start;
        while ((end = list.indexOf(listSeparator.front(), end)) >= 0 &&
               !list.sliced(end).startsWith(listSeparator))
            ++end;
        const QStringView element = list.sliced(start, (end < 0 ? list.size() : end) - start);
        if (found < std::ssize(elements))
            elements[found] = element;
        ++found;
        if (end < 0)
            break;
        start = end + listSeparator.size();
    }

    const qsizetype count = elementsInLayout(found);
    if (found < count)
        throw Error(ErrorCode::outOfRange,
                    QString("Химический состав компонента «%1» неполон: значений %2 вместо %3.")
                        .arg(row.FullName, QString::number(found), QString::number(count)));

    for (qsizetype i = 0; i < count; ++i) {
        if (elementMembers[i] && !elements[i].isEmpty())
            row.*elementMembers[i] = scale(toRecipeNumber(elements[i]));
    }
}

} // namespace orimanta
