#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

/// Leaves out what the offscreen platform says of each window that is shown.
void PrintQtMessage(QtMsgType, const QMessageLogContext&, const QString& iMessage)
{
    if (!iMessage.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(iMessage));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    qInstallMessageHandler(PrintQtMessage);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
