/*
 * Handles the full and short name boxes of a product and reports when their texts change or should
 * be stored. show() fills the boxes and remembers their texts in shown_, against which isEdited()
 * compares. The focus watch then emits left() for the owner to act on; nothing is stored here.
 */
#include "products/card/name_boxes.h"

#include "widgets/events.h"
#include "widgets/text_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace orimanta {

NameBoxes::NameBoxes(ChildWindow& window)
    : window_(window), txtFN_(window.make<TextBox>("txtFN")), txtSN_(window.make<TextBox>("txtSN"))
{
    watch(txtFN_);
    watch(txtSN_);
}

void NameBoxes::watch(TextBox* box)
{
    connect(box, &TextBox::textChanged, this, &NameBoxes::changed);
    watchEvents(box, QEvent::FocusOut, this, [this](QEvent& event) {
        // A popup, such as a context menu, takes the focus only for a while, so the user is not
        // done with the box.
        if (static_cast<QFocusEvent&>(event).reason() == Qt::PopupFocusReason)
            return false;
        // Unedited names are reported only if the focus stays within the window.
        if (isEdited() || window_.isAncestorOf(QApplication::focusWidget()))
            emit left();
        return false;
    });
}

QLayout* NameBoxes::makeLayout() const
{
    auto* layout = new QGridLayout;
    const auto addBox = [&](int column, const QString& labelName, const QString& caption, TextBox* box) {
        layout->addWidget(window_.label(labelName, caption, box), 0, column);
        layout->addWidget(box, 1, column);
        layout->setColumnStretch(column, 1);
    };
    addBox(0, "lblFN", "Продукт (&полное наименование)", txtFN_);
    addBox(1, "lblSN", "Продукт (&сокращенное наименование)", txtSN_);
    return layout;
}

void NameBoxes::show(const std::optional<ProductNames>& names)
{
    const ProductNames texts = names.value_or(ProductNames{});
    for (const auto& [box, text] : {std::pair{txtFN_, texts.fullName}, std::pair{txtSN_, texts.shortName}}) {
        box->setReadOnly(!names);
        // Leaving an equal text alone keeps the user's cursor and selection.
        if (box->text() == text)
            continue;
        box->setText(text);
        box->setCursorPosition(0); // a long name shows its beginning
        if (box->hasFocus())
            box->selectAll();
    }
    // This comes last and reads the boxes back, so isEdited() is false right after a fill.
    shown_ = this->names();
}

ProductNames NameBoxes::names() const
{
    return {txtFN_->text(), txtSN_->text()};
}

void NameBoxes::startRenaming()
{
    txtFN_->setFocus();
    txtFN_->selectAll();
}

} // namespace orimanta
