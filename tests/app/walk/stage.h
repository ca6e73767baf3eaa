#pragma once

#include "app/program.h"
#include "canteen/canteen.h"
#include "random_user.h"
#include "sheet_support/memory_office.h"

namespace orimanta::test {

/// The running program of a walk and the world around it.
class Stage {
public:
    explicit Stage(unsigned seed);

    /// Also ends the run before it.
    void start();

    mdiMain& main() const { return program->objMain(); }
    const Context& context() const { return program->context(); }
    const ComposedMenu& menu() const { return program->menu(); }

    /// The open child windows, hidden ones too.
    QList<ChildWindow*> windows() const;
    /// Null when it is not open.
    ChildWindow* window(const QString& name) const;

    Journal journal;
    Dice dice;
    Canteen canteen;
    RandomUser user;
    MemoryOffice office;
    std::unique_ptr<Program> program;
    /// Since the start: the caption then names the base as the switch stores it, not by its file alone.
    bool costingBaseSwitched = false;

private:
    void addAwkwardDishes();
    void addTemplates();
};

} // namespace orimanta::test
