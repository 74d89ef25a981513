/*
 * Checks that a database operation run by the event loop of an open message box commits on its
 * own, though an outer operation is still unfinished.
 */
#include "app/Databases.h"
#include "support/ProgramTest.h"
#include "ui/common/Handlers.h"

using MessagesTest = ProgramTest;

TEST_F(MessagesTest, AnOperationThatRunsBehindABoxCommitsByItself)
{
    QString storedMeanwhile;
    const auto behindTheBox = [&] {
        withDatabase([] { PriceDb(ReadWrite).savePrice("철", 2); });
        storedMeanwhile = storedPrice("철");
    };
    EXPECT_TRUE(withDatabase([&] {
        PriceDb file(ReadWrite);
        file.savePrice("철", 1);
        // Queued, so it runs only once tell() spins its event loop, between the outer saves of 1
        // and 3.
        QMetaObject::invokeMethod(&boxes, behindTheBox, Qt::QueuedConnection);
        tell("잠깐");
        file.savePrice("철", 3);
    }));
    EXPECT_EQ(boxes.take().text, "잠깐");
    EXPECT_EQ(storedMeanwhile + storedPrice("철"), "23");
}
