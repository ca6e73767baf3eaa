#pragma once

#include "widgets/base_chooser.h"

#include <QFileInfo>

namespace orimanta {

/// Chooses the product base.
class fDopBProd : public BaseChooser {
public:
    explicit fDopBProd(Context& context) : BaseChooser(context, BaseKind::products) {}

    /// False, and the user is told, when the program found no product base. One that is there but did
    /// not open is no obstacle: this window is the way to another.
    static bool mayOpen(const Context& context)
    {
        const bool found = context.connections.isConnected(db::ConnSlot::products) ||
                           QFileInfo(context.config.basePath(context.config.sDbProd)).isFile();
        if (!found)
            context.prompts.message("Не обнаружена база продуктов в системе!");
        return found;
    }
};

/// Chooses the dish base.
class fDopBB_2 : public BaseChooser {
public:
    explicit fDopBB_2(Context& context) : BaseChooser(context, BaseKind::dishes) {}
};

} // namespace orimanta
