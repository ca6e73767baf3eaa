#pragma once

#include "widgets/child_window.h"

namespace orimanta {

class Grid;
class ReferenceTable;
struct ReferenceRow;

/// The suppliers of the costing base. They can be added and deleted, but not edited.
class frmPostavshiki : public ChildWindow {
    Q_OBJECT

public:
    explicit frmPostavshiki(Context& context);

private:
    void Form_SGR_Postav();
    void Load_Menu_Poastav();
    void Load_Data();
    void fitColumns();
    int appendRow(const ReferenceRow& supplier);
    void add();
    void removeSelected();
    ReferenceTable suppliers() const;

    Grid* sgrPostav_;
};

} // namespace orimanta
