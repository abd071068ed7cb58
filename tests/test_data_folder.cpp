/*
 * Runs lab::moveWorkFiles on real folders in a temporary directory and checks that work files
 * reach the new folder without loss or overwriting. Each row of the parameter table gives both
 * folders before and after the move, as name-to-content maps, plus the sizes expected in the
 * returned report. The shared test body builds the folders, makes one move and reads the disk
 * back, so report and files are checked separately.
 */
#include "lab/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Files = std::map<std::string, std::string>; // name -> content

// The folder is made even for an empty map, which gives the EarlierFolderEmpty row its bare
// folder. A failed ASSERT_TRUE leaves only this function; the calling test goes on.
void write(const QString &folder, const Files &files)
{
    QDir().mkpath(folder);
    for (const auto &[name, content] : files) {
        QFile file(QDir(folder).filePath(QString::fromStdString(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), qint64(content.size()));
    }
}

Files read(const QString &folder)
{
    Files files;
    const QDir dir(folder);
    // A missing folder lists nothing, so a removed folder and an empty one both give an empty map;
    // existence needs its own check. Hidden files count too.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[name.toStdString()] = file.readAll().toStdString();
    }
    return files;
}

struct Case {
    const char *what;
    bool earlierExists;
    Files earlier;
    Files current;
    bool currentIsAFile; // the new folder's path taken by a file: nothing can go there
    Files earlierAfter;
    Files currentAfter;
    size_t moved;
    size_t failed;
};

// The earlier folder lies under an organisation's folder, as Qt made it.
class DataFolderMove : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolderMove, NoFileIsLost)
{
    const Case &c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString organisation = home.filePath(QStringLiteral("Учебная лаборатория телемеханики"));
    const QString earlier = organisation + QStringLiteral("/hamming");
    const QString current = home.filePath(QStringLiteral("hamming"));
    if (c.earlierExists)
        write(earlier, c.earlier);
    // With no current files the folder is left uncreated, so in EarlierFilesMove the move has to
    // make it.
    if (c.currentIsAFile)
        write(home.path(), {{"hamming", "not a folder"}});
    else if (!c.current.empty())
        write(current, c.current);

    const lab::FolderMove done = lab::moveWorkFiles(earlier, current);

    EXPECT_EQ(done.moved.size(), c.moved);
    EXPECT_EQ(done.failed.size(), c.failed);
    for (const auto &failed : done.failed)
        EXPECT_FALSE(failed.problem.isEmpty());
    EXPECT_EQ(read(earlier), c.earlierAfter);
    if (!c.currentIsAFile)
        EXPECT_EQ(read(current), c.currentAfter);
    else
        EXPECT_TRUE(QFileInfo(current).isFile());
    // An emptied earlier folder goes, with the organisation's folder; one
    // still holding files stays.
    EXPECT_EQ(QFileInfo::exists(earlier), !c.earlierAfter.empty());
    EXPECT_EQ(QFileInfo::exists(organisation), !c.earlierAfter.empty());
}

const Files kTwo{{"lab-07-0123456789abcdef.json", "seven"}, {"report.json", "saved as"}};

// In SameNameInBoth the plain name and the -2 name are taken, so "seven" arrives as -3 while
// report.json keeps its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderMove,
    ::testing::Values(
        Case{"NoEarlierFolder", false, {}, {}, false, {}, {}, 0, 0},
        Case{"EarlierFolderEmpty", true, {}, {}, false, {}, {}, 0, 0},
        Case{"EarlierFilesMove", true, kTwo, {}, false, {}, kTwo, 2, 0},
        Case{"SameNameInBoth",
             true,
             kTwo,
             {{"lab-07-0123456789abcdef.json", "newer"}, {"lab-07-0123456789abcdef-2.json", "also newer"}},
             false,
             {},
             {{"lab-07-0123456789abcdef.json", "newer"},
              {"lab-07-0123456789abcdef-2.json", "also newer"},
              {"lab-07-0123456789abcdef-3.json", "seven"},
              {"report.json", "saved as"}},
             2,
             0},
        Case{"NewFolderUnwritable", true, kTwo, {}, true, kTwo, {}, 0, 2}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.what); });

// Both folders the same (XDG_DATA_HOME pointing into the earlier place):
// nothing moves and nothing goes.
TEST(DataFolder, SameFolderIsLeftAlone)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("hamming"));
    write(folder, kTwo);
    // The added "/." makes the strings differ though both name one directory; comparing the paths
    // as text would miss that.
    const lab::FolderMove done = lab::moveWorkFiles(folder, folder + QStringLiteral("/."));
    EXPECT_TRUE(done.moved.empty());
    EXPECT_TRUE(done.failed.empty());
    EXPECT_EQ(read(folder), kTwo);
}

} // namespace
