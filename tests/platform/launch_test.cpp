// Starting programs: a setting's command line splits into program and arguments, the
// target goes as one last argument whatever it holds, and an empty setting opens the
// desktop's default program.
#include "platform/launch/launcher.h"
#include "testenv.h"

#include <gtest/gtest.h>

TEST(Launch, ASettingsCommandLineSplitsIntoProgramAndArgumentsAndTheTargetStaysOneArgument)
{
    struct Case
    {
        const char* commandLine;
        LauncherRecorder::Started want;
    };
    const QString link = QStringLiteral("https://x.example/a b.php?id=1&fol=\"q\"");
    const Case cases[] = {
        {"firefox", {"firefox", {link}}},
        {"  /usr/bin/chromium --new-window ", {"/usr/bin/chromium", {"--new-window", link}}},
        {"\"/opt/My Browser/browser\" -private", {"/opt/My Browser/browser", {"-private", link}}},
    };
    for (const Case& c : cases) {
        TestEnv env;
        EXPECT_TRUE(launch::openWith(QLatin1String(c.commandLine), link));
        ASSERT_EQ(env.launches().started.size(), 1) << c.commandLine;
        EXPECT_EQ(env.launches().started[0], c.want) << c.commandLine;
        EXPECT_TRUE(env.launches().opened.isEmpty());
    }
}

TEST(Launch, WithoutAProgramTheDesktopsDefaultOpensTheTargetAndAFailureIsReported)
{
    TestEnv env;
    EXPECT_TRUE(launch::openWith(QStringLiteral("   "), QStringLiteral("/tmp/ASREC.xlsX")));
    EXPECT_EQ(env.launches().opened, QStringList{"/tmp/ASREC.xlsX"});
    EXPECT_TRUE(env.launches().started.isEmpty());
    env.launches().succeed = false;
    EXPECT_FALSE(launch::openWith(QStringLiteral("firefox"), QStringLiteral("x")));
}
