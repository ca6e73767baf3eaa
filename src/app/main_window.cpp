/*
 * Builds the main window and routes its menu to the other windows. Every item is made by addItem,
 * which wraps the action in runCommand, and most actions ask windows_ to show a window in the MDI
 * area. The composer and the summary also receive the shared menu or report context. The title is
 * held in caption_, which the constructor and a switch of the costing base set and changeEvent
 * defends. Closing is refused while a command runs.
 */
#include "app/main_window.h"

#include "app/about_box.h"
#include "menu/composer_window.h"
#include "menu/costing_base_window.h"
#include "products/base_windows.h"
#include "products/card/product_card.h"
#include "products/options/options_window.h"
#include "products/reference/points_window.h"
#include "products/reference/suppliers_window.h"
#include "products/reference/variants_window.h"
#include "products/statement/price_statement.h"
#include "reports/templates.h"
#include "reports/windows/preliminary_costing_window.h"
#include "reports/windows/summary_window.h"
#include "widgets/icons.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>

namespace orimanta {

namespace {

QString captionNaming(const QString& base)
{
    return "Ориманта [" + base + "]";
}

// Parent is the menu bar or another menu. The object name, unlike the caption, serves to find the
// menu in code.
template <class Parent>
QMenu* addMenu(Parent* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

} // namespace

// windows_ is built from context_ and area_, so both must stay declared before it in the class.
mdiMain::mdiMain(const ReportContext& reports, ComposedMenu& menu, StatusLabel& status)
    : context_(reports.context), reports_(reports), menu_(menu), area_(new QMdiArea(this)),
      windows_(context_, *area_)
{
    setObjectName("mdiMain");
    setWindowIcon(programIcon());
    setCentralWidget(area_);
    // Without a window manager nobody maximises the window. With one, setGeometry would leave the title bar
    // of the restored window above the screen.
    move(screen()->availableGeometry().topLeft());
    resize(screen()->availableSize());

    addStatusPanel(status);
    addBasesMenu();
    addWorkMenus();
    addServiceMenus();
    windows_.preferLabelsOver(menuBar());

    // At start-up the caption names the base by its file alone, wherever it lies; a switch names the
    // base as the switch stores it, with the folder of additional bases in front.
    const QString& base = context_.config.sDbWS;
    // Both kinds of slash count as separators. "Bases\calc.db" gives "calc.db"; with no separator
    // lastIndexOf returns -1 and the whole name is kept.
    caption_ = captionNaming(base.mid(base.lastIndexOf(QRegularExpression(R"([\\/])")) + 1));
    Update_Cap();
    connect(&context_.bases, &BaseSwitcher::switched, this, [this](BaseKind kind) {
        // Only the costing base appears in the title, so switches of other bases leave it alone.
        // caption_ must change before Update_Cap, which just applies it.
        if (kind == BaseKind::costing) {
            caption_ = captionNaming(context_.config.sDbWS);
            Update_Cap();
        }
    });
}

void mdiMain::changeEvent(QEvent* event)
{
    // Resetting the title raises this event again, but then it begins with caption_, so the
    // exchange ends after one round. Until the constructor fills caption_, the empty prefix
    // matches any title.
    QMainWindow::changeEvent(event);
    // A maximised window adds its name to the caption that it remembers, which may be of another base.
    if (event->type() == QEvent::WindowTitleChange && !windowTitle().startsWith(caption_))
        Update_Cap();
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    // The refusal comes before anything is closed, so a running command keeps its windows.
    if (context_.commandRunning) {
        event->ignore();
        return;
    }
    // A window stores the value that is being typed in it when it closes.
    area_->closeAllSubWindows();
    // The pointer is null if the box was never opened or has been closed, since the box deletes
    // itself.
    if (about_)
        about_->close();
}

void mdiMain::Update_Cap()
{
    setWindowTitle(caption_);
}

void mdiMain::addStatusPanel(StatusLabel& status)
{
    auto* lblMEss = new QLabel;
    lblMEss->setObjectName("lblMEss");
    // Messages can contain file names or dish names; as plain text, characters such as < are shown
    // and not read as markup.
    lblMEss->setTextFormat(Qt::PlainText);
    lblMEss->setIndent(fontMetrics().averageCharWidth());
    // With its width ignored, a long message is cut off and does not force the window to grow.
    lblMEss->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status.attach(lblMEss);

    // A permanent widget is not hidden by the empty tips of the menu items.
    statusBar()->setObjectName("pMain");
    statusBar()->addPermanentWidget(lblMEss, 1);
}

void mdiMain::addBasesMenu()
{
    QMenu* bases = addMenu(menuBar(), "base", "&Базы");
    addItem(bases, "base_prod", "&Продукты", [this] {
        windows_.show<frmProdNew>();
    })->setShortcut(Qt::Key_F2);
    addItem(bases, "Поставщики", "Постав&щики", [this] {
        windows_.show<frmPostavshiki>();
    })->setShortcut(Qt::Key_F3);
    addItem(bases, "Prod_Svod", "&Сводная ведомость продуктов",
            [this] { mProds::Show_All_Prod_White_Price(context_, reports_.office); });

    QMenu* additional = addMenu(bases, "mDopBase", "Дополнительные базы");
    addItem(additional, "mDopBB", "Блюд", [this] { windows_.show<fDopBB_2>(); });
    // The check comes first, and no window is made when it says no.
    addItem(additional, "mDopProd", "Продуктов", [this] {
        if (fDopBProd::mayOpen(context_))
            windows_.show<fDopBProd>();
    });
    // The composer's costingBasesRequested signal leads to the same method, so both ways open the
    // window alike.
    addItem(additional, "calc_base", "Калькуляций", [this] { showCostingBases(); });
}

void mdiMain::addWorkMenus()
{
    QMenu* actions = addMenu(menuBar(), "deistv", "&Действия");
    addItem(actions, "menu", "&Меню", [this] { showComposer(); })->setShortcut(Qt::Key_F5);
    addItem(actions, "mnuCalcMini", "Предварительная &калькуляция", [this] { windows_.show<fCalcMini>(); });

    QMenu* summaries = addMenu(menuBar(), "otch", "&Отчеты");
    addItem(summaries, "menu_svod", "&Меню за период", [this] { showSummary(); });
}

void mdiMain::addServiceMenus()
{
    QMenu* options = addMenu(menuBar(), "Feat", "&Настройки");
    addItem(options, "Feat_Sys", "&Настройки", [this] { windows_.show<frmFeat>(); })->setShortcut(Qt::Key_F6);
    addItem(options, "Rename_Menu", "Варианты меню", [this] { windows_.show<frmRenameMenu>(); });
    addItem(options, "real", "Точки реализации", [this] { windows_.show<fReal>(); });

    QMenu* templates =
        addMenu(addMenu(menuBar(), "mService", "Сервис"), "mRedTemp", "Редактирование шаблонов");
    addItem(templates, "mEditCalc", "Калькуляционная карта",
            [this] { Шаблоны::Open_Template(reports_, Шаблоны::costingCard); });
    addItem(templates, "mEditMenu", "Меню", [this] { Шаблоны::Open_Template(reports_, Шаблоны::menuBlank); });

    addItem(addMenu(menuBar(), "help", "С&правка"), "about", "&О программе", [this] { showAbout(); });
}

// The name becomes the object name by which items are looked up, so renaming one breaks such
// lookups even if its caption stays. The caption can change freely.
QAction* mdiMain::addItem(QMenu* menu, const QString& name, const QString& caption, const Action& action)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // The lambda copies name and action, because the references passed in are gone by the time the
    // user clicks. objectName() is read at the click and tells runCommand which window the command
    // belongs to.
    connect(item, &QAction::triggered, this, [=, this] { runCommand(context_, objectName(), name, action); });
    return item;
}

frmMenu* mdiMain::showComposer()
{
    // show can return null, hence the test before connecting. If it returns a composer that is
    // connected already, UniqueConnection keeps one request from opening the costing bases twice;
    // it works with a member function but not with a lambda.
    auto* composer = windows_.show<frmMenu>(menu_, reports_);
    if (composer)
        connect(composer, &frmMenu::costingBasesRequested, this, &mdiMain::showCostingBases,
                Qt::UniqueConnection);
    return composer;
}

void mdiMain::showCostingBases()
{
    windows_.show<fDopCalc>(windows_);
}

void mdiMain::showSummary()
{
    // The summary gets a way to open the composer, not the composer itself, so none is opened
    // until it asks. The call may give it null.
    windows_.show<fSvodMenu>(reports_, [this] { return showComposer(); });
}

void mdiMain::showAbout()
{
    // about_ is a QPointer and turns null when the box deletes itself, so a closed box is made
    // anew while an open one is just brought to the front.
    if (!about_)
        about_ = new frmAbout2(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace orimanta
