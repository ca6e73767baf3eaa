#include "sheet/uno/bridge.h"

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/container/XElementAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <csignal>
#include <future>

namespace orimanta::sheet {
namespace {

/// UNO's type system belongs to the whole process and cannot be set up a second time.
const Reference<css::uno::XComponentContext>& localContext()
{
    static const auto context = [] {
        // UNO may write to an office that has just died, and the signal for that would end this program.
        // An empty handler, unlike ignoring it, is not passed on to the programs that we start.
        std::signal(SIGPIPE, [](int) {});
        rtl::Bootstrap::set("URE_BOOTSTRAP", toUno(fileUrl(OFFICE_PROGRAMS "/fundamentalrc")));
        return cppu::defaultBootstrap_InitialComponentContext();
    }();
    return context;
}

/// After a crash the office asks about the user's documents in a dialog, which is none of its frames.
bool hasDocumentsToRecover(const Reference<css::uno::XComponentContext>& office)
{
    const auto path = argumentsOf({{"nodepath", any("/org.openoffice.Office.Recovery/RecoveryList")}});
    const Object list = css::configuration::theDefaultProvider::get(office)->createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationAccess", sequenceOf<Any>({any(path[0])}));
    return as<css::container::XElementAccess>(list)->hasElements();
}

/// A frame cannot shed its name when it is shown: the print preview would give it back.
bool isHiddenFrame(const Object& object, const QString& name)
{
    const auto frame = as<css::frame::XFrame>(object);
    return fromUno(frame->getName()) == name &&
           !as<css::awt::XWindow2>(frame->getContainerWindow())->isVisible();
}

} // namespace

std::unique_ptr<Bridge> Bridge::connect(const QString& pipeName, std::chrono::milliseconds patience)
{
    try {
        const auto pipe =
            css::connection::Connector::create(localContext())->connect(toUno("pipe,name=" + pipeName));
        const auto line =
            css::bridge::BridgeFactory::create(localContext())->createBridge("", "urp", pipe, {});
        std::unique_ptr<Bridge> bridge(new Bridge(pipeName));
        bridge->line_ = as<css::lang::XComponent>(line);
        auto greeting = std::async(std::launch::async, [&] {
            bridge->office_ =
                as<css::uno::XComponentContext>(line->getInstance("StarOffice.ComponentContext"));
            bridge->desktop_ = css::frame::Desktop::create(bridge->office_);
            bridge->mainThread_ = css::awt::AsyncCallback::create(bridge->office_);
        });
        if (greeting.wait_for(patience) == std::future_status::timeout)
            bridge->cut();
        greeting.get();
        return bridge;
    } catch (const css::uno::Exception&) {
        return nullptr;
    }
}

Object Bridge::openHidden(const QString& url, Properties arguments)
{
    arguments["Hidden"] = any(true);
    // It can be made again, so after a crash the office need only ask about the user's own documents.
    arguments["NoAutoSave"] = any(true);
    arguments["FrameName"] = any(pipeName_);
    return load(url, "_blank", std::move(arguments));
}

void Bridge::openInView(const QString& url, Properties arguments)
{
    load(url, "_default", std::move(arguments));
}

Object Bridge::load(const QString& url, const QString& target, Properties arguments)
{
    arguments["MacroExecutionMode"] = any(css::document::MacroExecMode::NEVER_EXECUTE);
    arguments["UpdateDocMode"] = any(css::document::UpdateDocMode::NO_UPDATE);
    Object document = desktop_->loadComponentFromURL(toUno(url), toUno(target), 0, argumentsOf(arguments));
    if (!document.is())
        throw css::io::IOException(toUno("файл повреждён или занят"), {});
    return document;
}

void Bridge::reveal(const Object& document)
{
    const auto model = as<css::frame::XModel>(document);
    const auto window = model->getCurrentController()->getFrame()->getContainerWindow();
    window->setVisible(true);
    as<css::awt::XTopWindow>(window)->toFront();
}

void Bridge::close(const Object& document)
{
    as<css::util::XCloseable>(document)->close(true);
}

void Bridge::leave(bool closeEverything)
{
    const auto frames = desktop_->getFrames();
    for (const Object& frame : itemsOf(frames)) {
        if (closeEverything || isHiddenFrame(frame, pipeName_))
            close(frame);
    }
    if (!frames->hasElements() && (closeEverything || !hasDocumentsToRecover(office_)))
        desktop_->terminate();
}

void Bridge::cut()
{
    try {
        if (line_.is())
            line_->dispose();
    } catch (const css::uno::Exception&) {
        // The other side has cut it.
    }
}

} // namespace orimanta::sheet

#ifdef __SANITIZE_ADDRESS__
// UNO never frees its type descriptions and their names. This stands here because every program that
// talks to the office links this file.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libuno_cppu.so\nleak:libuno_sal.so\n";
}
#endif
