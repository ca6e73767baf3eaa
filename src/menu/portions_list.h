#pragma once

#include "menu/core/portions.h"
#include "util/prompts.h"

#include <QTreeWidget>

namespace orimanta {

/// The dishes of the menu with their portion counts, as they were when the list was last built.
class PortionsList : public QTreeWidget {
    Q_OBJECT

public:
    PortionsList(Prompts& prompts, ComposedMenu& menu, QWidget* parent);

    void Prods_Show();
    /// Says that the rows may no longer match the menu.
    void markStale() { stale_ = true; }
    /// Asks for the count of the selected dish or variant. A stale list is only rebuilt.
    void askPortions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Prompts& prompts_;
    ComposedMenu& menu_;
    std::vector<PortionRow> rows_;
    bool stale_ = false;
};

} // namespace orimanta
