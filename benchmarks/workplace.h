#pragma once

#include "app/program.h"
#include "timing.h"

namespace orimanta::bench {

/// Agrees to everything, and keeps what it was told.
class UnattendedPrompts final : public Prompts {
public:
    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& text, const QString& title, const QString& initial,
                                 Answer answer) override;
    QString Browse_For_Folder(const QString&) override { return folder; }

    QStringList shown;
    QString folder;
};

/// The whole program, started on a folder that holds "KV_Bases" and a settings file.
class Workplace {
public:
    Workplace(const QString& folder, sheet::Office& office);
    static QString settingsFile(const QString& folder) { return folder + "/settings.json"; }

    mdiMain& mainWindow() { return program_.objMain(); }
    const ComposedMenu& menu() const { return program_.menu(); }
    sheet::Office& office() { return office_; }
    void offerFolder(const QString& folder) { prompts_.folder = folder; }

    /// How long a user waits for the action, until the windows have been repainted. A box other than the
    /// expected one throws, so that a failed command cannot pass for a quick one.
    Milliseconds perform(const std::function<void()>& action, const QString& expectedBox = {});
    /// Performs an item of the main menu.
    Milliseconds choose(const QString& item);

    template <class Control>
    Control& control(const QString& name)
    {
        auto* found = mainWindow().findChild<Control*>(name);
        require(found, "no control named " + name);
        return *found;
    }

private:
    UnattendedPrompts prompts_;
    SystemClock clock_;
    sheet::Office& office_;
    Program program_;
};

/// Opens the menu composer and works it through its controls.
class MenuComposer {
public:
    explicit MenuComposer(Workplace& place);

    const colRation& dishes() const { return place_.menu().dishes(1); }
    int savedDays() const;

    /// Selects a collection of the main dish base, or one of its dishes.
    void pick(const QString& collection, const QString& dish = {}) const;
    Milliseconds addPicked() const;
    void clear() const;
    Milliseconds choosePoint(int position) const;
    /// Saves under the date and the point of sale that are shown.
    Milliseconds save() const;
    void setDate(QDate date) const;
    /// The days are counted from 0, round and round the list.
    Milliseconds loadSavedDay(int day) const;
    Milliseconds saveCards(const QString& folder) const;

private:
    Workplace& place_;
};

/// Opens the product card.
class ProductCard {
public:
    explicit ProductCard(Workplace& place);

    /// After the last product it begins again.
    Milliseconds showNext() const;

private:
    Workplace& place_;
};

} // namespace orimanta::bench
