#pragma once

#include "products/reference/name_list_window.h"

namespace orimanta {

/// The names of the menu variants. Saved menus keep the name under which they were saved.
class frmRenameMenu : public NameListWindow {
    Q_OBJECT

public:
    explicit frmRenameMenu(Context& context);

private:
    bool mayAdd() override;
    void storeAdded(const QString& name) override;
    void storeRenamed(int row, const QString& name) override;
    void storeRemoved(int row) override;

    void Save_Params(const QStringList& variants);
};

} // namespace orimanta
