/*
 * Checks the conversion between dates and text, the wording of error boxes, the opening of regular
 * files and the saving of files, the last two on real files in temporary folders. The date tests
 * share one process-wide short date format, so each sets it through a scope object that puts the
 * old one back. The save tests write through SaveText, read back through ReadAll and then list the
 * folder, hidden files too, to find anything left behind. Failures are real on Windows, where a
 * handle is held open, and come from injected system call faults elsewhere.
 */
#include "platform/dateformat.h"
#include "platform/errorreport.h"
#include "platform/regularfile.h"
#include "platform/savefile.h"
#ifdef Q_OS_WIN
#include "platform/windowserror.h"
#else
#include "systemcallfaults.h"
#endif

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Sets the process-wide short date format for one test and puts the old one back.
class ShortDateFormatScope {
public:
    // The member is initialised before the body runs, so it holds the old format and not the one
    // set here.
    explicit ShortDateFormatScope(const QString &pattern) : m_saved(ShortDateFormat())
    {
        SetShortDateFormat(pattern);
    }
    // Runs also when an ASSERT leaves the test early, so the next test does not inherit this
    // pattern.
    ~ShortDateFormatScope() { SetShortDateFormat(m_saved); }

private:
    QString m_saved;
};

TEST(DateText, WritesTwoFigureDayAndMonthAndFourFigureYear)
{
    // The object needs a name: an unnamed temporary would end with this statement and put the old
    // format back before the first check.
    const ShortDateFormatScope format(QStringLiteral("dd.MM.yyyy"));
    // The year is padded to four figures as the day and month are to two: year 985 gives "0985",
    // and that text must read back as 985.
    const struct {
        QDate date;
        const char *text;
    } cases[] = {{QDate(1999, 3, 1), "01.03.1999"},
                 {QDate(2005, 12, 31), "31.12.2005"},
                 {QDate(2010, 7, 5), "05.07.2010"},
                 {QDate(985, 7, 5), "05.07.0985"},
                 {QDate(9999, 12, 31), "31.12.9999"}};
    for (const auto &c : cases) {
        EXPECT_EQ(DateToText(c.date).toStdString(), c.text);
        EXPECT_EQ(TextToDate(QString::fromLatin1(c.text)), c.date) << c.text;
    }
}

TEST(DateText, ReadsOnlyTheExactFormAndNamesTheTextWhenItFails)
{
    const ShortDateFormatScope format(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(TextToDate(QStringLiteral("29.02.2000")), QDate(2000, 2, 29));
    // The first two have the right form but name no day: 2001 is no leap year and April has 30
    // days. Most others are real dates in a wrong form: one figure for the day or month, another
    // separator, a two-figure year, a space before or after.
    for (const char *bad : {"29.02.2001", "31.04.2000", "1.03.1999", "01.3.1999", "01/03/1999",
                            "01-03-1999", "01.03.99", " 01.03.1999", "01.03.1999 ", ""}) {
        try {
            // The result is dropped, since a return at all is the failure. ADD_FAILURE records it
            // and lets the loop go on to the next text.
            TextToDate(QString::fromLatin1(bad));
            ADD_FAILURE() << "read: " << bad;
        } catch (const DateConversionError &error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(bad) + "' is not a valid date");
        }
    }
}

TEST(DateText, FollowsTheShortDateFormatInForce)
{
    const ShortDateFormatScope format(QStringLiteral("M/d/yy"));
    EXPECT_EQ(DateToText(QDate(1999, 3, 1)), QStringLiteral("3/1/99"));
    EXPECT_THROW(TextToDate(QStringLiteral("01.03.1999")), DateConversionError);
    // Changing the format inside the scope does no harm to later tests, because the scope saved
    // the old one when it was made.
    SetShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(DateToText(QDate(1999, 3, 1)), QStringLiteral("01.03.1999"));
}

// The program's own pattern is written without Qt's pattern reader: the same text as Qt's for
// every date it can write that way, also after text already there.
TEST(DateText, WritesEveryDateOfTheCalendarAsQtDoes)
{
    const QString pattern = QStringLiteral("dd.MM.yyyy");
    const ShortDateFormatScope format(pattern);
    QString appended = QStringLiteral("x");
    // The step past 31.12.9999 gives the year 10000, which ends the loop. ASSERT rather than
    // EXPECT stops at the first wrong date instead of reporting millions of them.
    for (QDate date(1, 1, 1); date.year() <= 9999; date = date.addDays(1)) {
        const QString expected = date.toString(pattern);
        ASSERT_EQ(DateToText(date), expected) << date.toJulianDay();
        // Cuts the last date off again, "x01.01.0001" to "x", so each append starts from text that
        // must survive it.
        appended.truncate(1);
        AppendDateToText(appended, date);
        ASSERT_EQ(appended, QStringLiteral("x") + expected) << date.toJulianDay();
    }
}

TEST(DateText, LeavesDatesBeyondFourFiguresToQt)
{
    const QString pattern = QStringLiteral("dd.MM.yyyy");
    const ShortDateFormatScope format(pattern);
    // A five-figure year, a year before 1 and a null date: whatever Qt writes for them is the
    // expected text.
    for (const QDate &date : {QDate(10000, 1, 1), QDate(-1, 12, 31), QDate()})
        EXPECT_EQ(DateToText(date), date.toString(pattern)) << date.toJulianDay();
}

// The user's language while a test runs: Arabic, which writes its own digits (٠١٢...).
class DateTextInArabic : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // A default-made QLocale is a copy of the default in force. The fixture is built before SetUp
    // runs, so this is the locale from before the change.
    QLocale m_saved;
};

TEST_F(DateTextInArabic, KeepsPlainDigits)
{
    ASSERT_NE(QLocale().toString(1999), QStringLiteral("1999")); // the locale is in force
    const ShortDateFormatScope format(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(DateToText(QDate(1999, 3, 1)), QStringLiteral("01.03.1999"));
    EXPECT_EQ(TextToDate(QStringLiteral("01.03.1999")), QDate(1999, 3, 1));
    // The same date in Arabic digits is refused, so reading does not follow the locale either.
    EXPECT_THROW(TextToDate(QStringLiteral("٠١.٠٣.١٩٩٩")), DateConversionError);
}

TEST(ErrorReport, AddsAFullStopAfterCharactersAboveIt)
{
    // The last character is compared with the full stop by its code: '.' is 46, so '!' (33) and
    // ')' (41) get nothing added, while '7' (55) and letters, Cyrillic ones too, get a stop.
    const struct {
        const char *message;
        const char *shown;
    } cases[] = {{"'31.02.2001' is not a valid date", "'31.02.2001' is not a valid date."},
                 {"Ends with a stop.", "Ends with a stop."},
                 {"Ends with a bang!", "Ends with a bang!"},
                 {"Ends with a bracket)", "Ends with a bracket)"},
                 {"Ends with a figure 7", "Ends with a figure 7."},
                 {"Кириллица", "Кириллица."},
                 {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ErrorBoxText(std::runtime_error(c.message)).toStdString(), c.shown);
}

} // namespace

#ifdef Q_OS_WIN
namespace {

// A named pipe of this process, open while it lives.
class NamedPipe {
public:
    explicit NamedPipe(const QString &path)
        : m_handle(CreateNamedPipeW(path.toStdWString().c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                    1, 0, 0, 0, nullptr))
    {
    }
    ~NamedPipe() { CloseHandle(m_handle); }
    // A copy would close the same handle a second time.
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;
    // CreateNamedPipeW reports failure with INVALID_HANDLE_VALUE, not with null.
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
} // namespace
#endif

// The kind of file is that of what was opened; a named pipe or a device is refused at once,
// without waiting for a writer, whenever it came to be at the path.
TEST(RegularFile, OpensOnlyRegularFilesWithoutWaiting)
{
    const QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("list.txt"));
    {
        // The inner block closes the file, which flushes the line to disk before the file is
        // opened again below.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("05.07.1985\n");
    }
#ifdef Q_OS_WIN
    // The process number keeps two runs at the same time from asking for the same pipe name.
    const QString pipe = QStringLiteral("\\\\.\\pipe\\tarvenis-test-%1").arg(GetCurrentProcessId());
    const NamedPipe pipeServer(pipe);
    ASSERT_TRUE(pipeServer.isOpen());
    const QString device = QStringLiteral("NUL");
#else
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = QStringLiteral("/dev/zero");
#endif
    const struct {
        QString path;
        RegularFileOpening expected;
    } cases[] = {
        {text, RegularFileOpening::Opened},
        {folder.path(), RegularFileOpening::Folder},
        {pipe, RegularFileOpening::NotRegularFile},
        {device, RegularFileOpening::NotRegularFile},
        {folder.filePath(QStringLiteral("missing")), RegularFileOpening::Failed},
    };
    for (const auto &c : cases) {
        QFile file;
        QString reason;
        EXPECT_EQ(OpenRegularFile(QFile::encodeName(c.path), file, reason), c.expected)
            << c.path.toStdString();
        EXPECT_EQ(file.isOpen(), c.expected == RegularFileOpening::Opened);
        // A reason comes with Failed alone; for a folder, a pipe or a device the result itself
        // says what was wrong.
        EXPECT_EQ(reason.isEmpty(), c.expected != RegularFileOpening::Failed);
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), "05.07.1985\n");
        }
    }
}

namespace {

// Gives a marker text when the file cannot be opened, so that a lost file is not taken for an
// empty one.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not readable)");
}

// Returns SaveFile's reason, which is empty on success. The callback reports a short write as a
// failure by comparing the count written with the length.
QString SaveText(const QString &path, const QByteArray &text)
{
    return SaveFile(path, [&text](QIODevice &file) { return file.write(text) == text.size(); });
}

} // namespace

#ifdef Q_OS_WIN

// A file that another program holds open without letting it be deleted is not replaced, and a
// missing folder takes no file: the system's reason, the old file as it was, and no temporary
// file behind.
TEST(SaveFile, AFileThatCannotBeReplacedStaysAndGivesTheReason)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("family.txt"));
    ASSERT_TRUE(SaveText(path, "01.03.1999\n").isEmpty());
    ASSERT_EQ(ReadAll(path), "01.03.1999\n");
    // Sharing for reading lets ReadAll look at the file while it is held, but replacing or
    // deleting it is denied.
    const HANDLE held = CreateFileW(path.toStdWString().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // For the held file either of two system errors is accepted as the reason.
    const struct {
        QString path;
        QStringList reasons;
    } cases[] = {
        {path, {WindowsErrorText(ERROR_ACCESS_DENIED), WindowsErrorText(ERROR_SHARING_VIOLATION)}},
        {folder.filePath(QStringLiteral("missing/family.txt")),
         {WindowsErrorText(ERROR_PATH_NOT_FOUND)}},
    };
    for (const auto &c : cases) {
        const QString reason = SaveText(c.path, "05.07.1985\n");
        EXPECT_TRUE(c.reasons.contains(reason)) << reason.toStdString();
        // This reads the first file in both cases: a save into the missing folder must not touch
        // it either.
        EXPECT_EQ(ReadAll(path), "01.03.1999\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"family.txt"});
    }
    // Must come before the temporary folder is destroyed, which could not delete the file while it
    // is held.
    CloseHandle(held);
}

TEST(SaveFile, ReplacesAFileWhoseNameIsNotInTheCodePage)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("семья 家族.txt"));
    ASSERT_TRUE(SaveText(path, "01.03.1999\n").isEmpty());
    EXPECT_TRUE(SaveText(path, "05.07.1985\n").isEmpty());
    EXPECT_EQ(ReadAll(path), "05.07.1985\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

#else

// The sync and the close are where a disk that fills behind the file system tells that the data
// did not reach it; the old file must survive, and no temporary file stay behind.
TEST(SaveFile, ASyncOrCloseThatFailsKeepsTheOldFileAndGivesTheReason)
{
    const struct {
        const char *name;
        SystemCall call;
        int error;
    } cases[] = {
        {"the sync finds an I/O error", SystemCall::Sync, EIO},
        {"the sync finds the disk full", SystemCall::Sync, ENOSPC},
        {"the close finds an I/O error", SystemCall::Close, EIO},
    };
    for (const auto &c : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        ASSERT_TRUE(SaveText(path, "01.03.1999\n").isEmpty());
        QString reason;
        {
            // The fault lasts for this block alone, so the first save before it and the reading
            // and listing after it run undisturbed.
            const SystemCallFault fault(c.call, c.error, folder.path().toStdString());
            reason = SaveText(path, "05.07.1985\n25.12.1979\n");
        }
        EXPECT_EQ(reason, qt_error_string(c.error)) << c.name;
        EXPECT_EQ(ReadAll(path), "01.03.1999\n") << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"family.txt"})
            << c.name;
    }
}

TEST(SaveFile, ReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("family.txt"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(SaveText(target, "01.03.1999\n").isEmpty());
    // Narrow permissions tell a kept mode from the default one that a newly made file would get.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_TRUE(SaveText(link, "05.07.1985\n").isEmpty());

    // Renaming the new file over the link itself would leave a plain file here and the old text in
    // the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), "05.07.1985\n");
    // Qt also reports the rights of the current user, who owns the file, so two flags set come
    // back as four.
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// A name shown with the stand-in for bytes that are not UTF-8 is not the name of any file the
// user saw: saving under it would write a file of another name.
TEST(SaveFile, RefusesANameThatHoldsTheReplacementCharacter)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("caf\uFFFD.txt"));
    EXPECT_EQ(SaveText(path, "05.07.1985\n"), QStringLiteral("имя файла не в кодировке UTF-8"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden));
}

#endif
