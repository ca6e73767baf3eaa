#include "app/program.h"

#include "app/start_up.h"
#include "db/schema.h"
#include "util/menu_variants.h"

#include <QFileInfo>

namespace orimanta {

Program::Program(Environment environment)
    : environment_(std::move(environment)),
      thisCopy_(QFileInfo(environment_.settingsFile).path() + "/running.lock"),
      settings_(environment_.settingsFile), connections_(config_, settings_, environment_.prompts),
      bases_(config_, settings_, connections_),
      pieces_(settings_), context_{settings_,         config_,   connections_,         bases_,
                                   pieces_,           MenuTypes, environment_.prompts, status_,
                                   environment_.clock},
      reports_{.context = context_, .office = environment_.office, .showFolder = environment_.showFolder}
{
}

bool Program::Main()
{
    try {
        confirmFurtherCopy();
        configure();
        openBases();
        MenuTypes = Start_UP::Load_Menu_Variants(settings_);
        showMainWindow();
        return true;
    } catch (const Error& error) {
        Base_Func_KV::Show_Err_Msg(context_.prompts, error.description(), "Start_UP", "Main", error.number());
    } catch (const ProgramExit&) {
        // The user's own answer needs no further message.
    }
    return false;
}

void Program::confirmFurtherCopy()
{
    if (thisCopy_.foundAnother() &&
        !context_.prompts.question("Программа уже запущена! Продолжить загрузку дополнительнй копии?",
                                   Icon::critical, "Ошибка"))
        throw ProgramExit{};
}

void Program::configure()
{
    // Going on with the defaults would cost dishes without the user's VAT and markup.
    settings_.requireReadable();

    config_ = Startup_Function::Load_Paths_And_Base_Names(settings_, environment_.programFolder);
    Base_Func_KV::Parse_Command_Line(environment_.arguments, environment_.programFolder, config_);
    if (const QStringList missing = Start_UP::Check_Bases(config_); !missing.isEmpty())
        throw Error(ErrorCode::none, "Нет полного комплекта баз\n\n" + missing.join('\n'));
    reports_.blankLayout = Startup_Function::Load_Menu_Template_Settings(settings_);
}

void Program::openBases()
{
    connections_.Init_Connections();
    Base_Func_KV::Upgrade_Menu_Table(connections_, config_, context_.prompts);
}

void Program::showMainWindow()
{
    objMain_ = std::make_unique<mdiMain>(reports_, menu_, status_);
    // The margins come after the window is made and before it is shown. With a costing base that is
    // busy or did not open, the user can still switch to another one.
    if (connections_.isConnected(db::ConnSlot::costing)) {
        runHandler(context_, "Работа_с_БД_Новая", "Create_Margin_Table",
                   [this] { db::Create_Margin_Table(context_.costingBase()); });
    }
    objMain_->showMaximized();
    status_.Show_Status("Программа загружена и готова к работе.");
}

} // namespace orimanta
