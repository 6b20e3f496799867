/*
 * Exercises files in the data folder and the filter on links, each through the engine's own calls.
 * The file test builds on its earlier steps: what it reads, lists and deletes is what it wrote
 * before.
 */
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using engine::FileError;
using engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using SystemTest = EngineTest;

TEST_F(SystemTest, FilesAreWrittenAppendedListedAndDeleted) {
    const Files::Path folder = Files::DataFolder() / "new" / "folder";
    EXPECT_TRUE(Files::List(folder).empty());
    Files::Write(folder / "b", "a long first version");
    // Shorter than the first version, so any leftover of the old text would show in the read
    // below.
    Files::Write(folder / "b", "one");
    Files::Append(folder / "b", " two");
    Files::Append(folder / "a", "");
    EXPECT_EQ(Files::Read(folder / "b"), "one two");
    // In order of name, although 'b' was written first; appending nothing was enough to create
    // 'a'.
    EXPECT_THAT(Files::List(folder), ElementsAre(folder / "a", folder / "b"));

    Files::Delete(folder / "a");
    EXPECT_THAT([&] { Files::Read(folder / "a"); },
                ThrowsMessage<FileError>(HasSubstr("folder/a")));
    EXPECT_THROW(Files::Write(folder / "b" / "below a file", ""), FileError);
}

TEST_F(SystemTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "",
                             "javascript:alert(1)", "/bin/sh", "market://details?id=a.b"}) {
        // Refused links raise no exception; they are merely absent from Opened().
        engine::Links::Open(link);
    }
    EXPECT_THAT(engine::Links::Opened(),
                ElementsAre("https://example.org/a?b=c", "market://details?id=a.b"));
}

} // namespace
