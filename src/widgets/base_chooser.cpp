/*
 * Lets the user switch to another base of one kind, from a list window or from a popup menu. Both
 * read the names from the shared context.bases, mark the current one and switch through
 * switchBase. The window fills its list when it is built and again on each switched signal for its
 * kind, so it follows switches made elsewhere; the popup builds its items whenever it is shown.
 */
#include "widgets/base_chooser.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orimanta {

namespace {

// The size is in twips, 1440 to the inch.
struct Design {
    QString name;
    QString caption;
    QSize twips;
};

Design designOf(BaseKind kind)
{
    if (kind == BaseKind::costing)
        return {"fDopCalc", "Дополнительные базы калькуляций", {8370, 5100}};
    if (kind == BaseKind::products)
        return {"fDopBProd", "Дополительные базы продуктов", {5955, 4365}};
    // Any kind not tested above gets the window for dishes.
    return {"fDopBB_2", "Дополнительные базы блюд", {8370, 5100}};
}

void switchBase(Context& context, BaseKind kind, const QString& base)
{
    // Ends with this function, also when switchTo throws, so the pointer is normal again before a
    // message appears.
    const HourGlass busy(context.status);
    context.bases.switchTo(kind, base);
}

} // namespace

BaseChooser::BaseChooser(Context& context, BaseKind kind)
    : ChildWindow(context, designOf(kind).name, designOf(kind).caption, designOf(kind).twips), kind_(kind),
      lBases_(make<QListWidget>("lBases"))
{
    auto* cInst = make<QPushButton>("cInst", "Установить");
    setDefaultButton(cInst);
    lBases_->setAccessibleName(windowTitle());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lBases_);
    layout->addWidget(cInst, 0, Qt::AlignRight);

    onCommand(cInst, &QPushButton::clicked, "cInst_Click", [this] { cInst_Click(); });
    onCommand(lBases_, &QListWidget::doubleClicked, "lBases_DblClick", [this] { cInst_Click(); });
    onEvent(&context.bases, &BaseSwitcher::switched, "Form_Load", [this](BaseKind switched) {
        if (switched == kind_)
            fillList();
    });
    fillList();
}

void BaseChooser::fillList()
{
    lBases_->clear();
    const QString current = context().bases.current(kind_).value_or(QString());
    for (const QString& base : context().bases.allBases(kind_)) {
        auto* entry = new QListWidgetItem(base.isEmpty() ? "(стандартная)" : base, lBases_);
        // The real name is kept beside the caption, because the standard base has an empty name
        // and shows a substitute.
        entry->setData(Qt::UserRole, base);
        // The standard base is selected when met and gives way to a match further down, so it
        // stays selected if nothing matches. This counts on allBases listing it before the others.
        if (base.isEmpty() || base.compare(current, Qt::CaseInsensitive) == 0)
            lBases_->setCurrentItem(entry);
    }
}

void BaseChooser::cInst_Click()
{
    // With nothing selected the pointer is null, and confirmSwitch is not even asked.
    const QListWidgetItem* entry = lBases_->selectedItems().value(0);
    if (!entry || !confirmSwitch())
        return;
    // Copied before the switch: the switched signal refills the list, and clear() deletes the
    // entry.
    const QString base = entry->data(Qt::UserRole).toString();
    switchBase(context(), kind_, base);
    context().prompts.message("Установлено подключение к базе: " + context().bases.storedName(kind_, base));
    closeWindow();
    emit installed();
}

Popup* attachBasePopup(ChildWindow& window, QWidget* control, const QString& name, BaseKind kind)
{
    auto* popup = new Popup(window, name);
    popup->attachTo(control, [popup, kind, &context = window.context()] {
        popup->clear();
        // No current base means no tick at all, whereas fillList falls back to the standard one.
        const std::optional<QString> current = context.bases.current(kind);
        int number = 0;
        for (const QString& base : context.bases.allBases(kind)) {
            // A single "&" in a menu caption marks the shortcut letter and would vanish from the
            // name, so it is doubled. The "&" before "(Стандартная)" is such a mark.
            popup->add({.caption = base.isEmpty() ? "&(Стандартная)" : QString(base).replace('&', "&&"),
                        .run = [&context, kind, base] { switchBase(context, kind, base); },
                        .key = "mn" + QString::number(++number),
                        .checked = current && base.compare(*current, Qt::CaseInsensitive) == 0});
        }
        return true;
    });
    return popup;
}

} // namespace orimanta
