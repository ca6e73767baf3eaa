#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdio>

namespace {

/// The offscreen platform complains of each window that it shows.
void printUnlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv)
{
    // No test may touch the settings or the screen of whoever runs it.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ORIMANTA_TEST_PLATFORM", "offscreen").toUtf8());

    qInstallMessageHandler(printUnlessNoise);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
