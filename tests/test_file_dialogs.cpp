// The file dialogs name the program's file types as the desktop names them:
// the lab's work file and the lesson scenario by the comments of the
// program's MIME types, in the program's language; the report and the class
// results by their formats.

#include "fixture.h"

#include "app/language.h"
#include "lab/class_window.h"
#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"

#include <QFile>
#include <QLineEdit>
#include <QXmlStreamReader>

namespace {

// The comment of a MIME type in packaging/hamming.xml, in `language` ("en"
// is the one without a language).
QString mimeComment(const QString &type, const QString &language)
{
    // HAMMING_MIME_TYPES is the path of the XML file, set by the build. A file that does not open
    // gives a null string, which the test's own assertions on the comments then report.
    QFile file(QStringLiteral(HAMMING_MIME_TYPES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // Holds the type of the last mime-type element entered, so a comment element met later is
    // known to belong to it.
    QString current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            current = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("comment") && current == type &&
                 xml.attributes().value(QLatin1String("xml:lang")) == (language == QLatin1String("en") ? QString() : language))
            return xml.readElementText();
    }
    // With no match the null string leaves only the pattern, such as " (*.json)", once the test
    // has appended it.
    return {};
}

// Replaces the file dialogs by handlers that note the filters under the dialog's caption and
// return an empty choice, so no dialog waits for a user and no file is chosen.
class FileDialogs : public ProgramTest {
protected:
    // The filters each dialog offered, by its caption.
    std::map<QString, QStringList> offered;
    QTemporaryDir dir;

    void SetUp() override
    {
        useOwnDataFolder();
        ProgramTest::SetUp();
        setSaveFileHandler([this](QWidget *, const QString &caption, const QString &, const QStringList &filters,
                                  const QString &) {
            offered[caption] = filters;
            return SaveFileChoice{};
        });
        setOpenFileHandler([this](QWidget *, const QString &caption, const QString &, const QStringList &filters) {
            offered[caption] = filters;
            return QString();
        });
        setFolderHandler([this](QWidget *, const QString &caption, const QString &, const QStringList &filters) {
            offered[caption] = filters;
            return QString();
        });
        // Hands the lesson notes back unchanged, so saving a scenario can go on to its file dialog
        // without anybody filling them in.
        setLessonNotesHandler([](QWidget *, const LessonNotes &now) -> std::optional<LessonNotes> { return now; });
    }
    void TearDown() override
    {
        // The save, open and folder handlers capture this fixture, so they must be taken away
        // before it is destroyed. The language is put back too, because the test leaves the
        // program in English.
        setSaveFileHandler({});
        setOpenFileHandler({});
        setFolderHandler({});
        setLessonNotesHandler({});
        useProgramTexts(QStringLiteral("ru"));
        ProgramTest::TearDown();
    }
};

TEST_F(FileDialogs, NameTheFileTypesInTheProgramsLanguage)
{
    // One row a language: the captions are the keys under which the handlers file the filters, and
    // the last three fields are filters that do not come from the MIME types.
    struct Expected {
        const char *language;
        const char *workCaption, *reportCaption, *saveScenario, *openScenario, *classFolder, *classSave;
        const char *pdf, *csv, *all;
    };
    const Expected cases[] = {
        {"ru", "Сохранить работу", "Сохранить отчёт", "Сохранить сценарий", "Открыть сценарий",
         "Папка с файлами работ группы", "Сохранить итоги группы", "Документ PDF (*.pdf)", "Таблица CSV (*.csv)",
         "Все файлы (*)"},
        {"en", "Save work", "Save report", "Save scenario", "Open scenario", "The folder of the class's work files",
         "Save the class results", "PDF document (*.pdf)", "CSV table (*.csv)", "All files (*)"},
    };
    // A work under way, for the lab's own dialogs.
    reach(FormLab);
    LabScreen &lab = program->lab();
    lab.signIn->studentEdit->setText(QStringLiteral("Петров Пётр"));
    lab.signIn->groupEdit->setText(QStringLiteral("ТМ-21"));
    lab.begin();
    ASSERT_NE(lab.work(), nullptr);
    for (const Expected &c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        useProgramTexts(language);
        // Without this, a dialog that failed to open in the second language could be hidden by an
        // entry of the first.
        offered.clear();
        const QString work = mimeComment(QStringLiteral("application/x-hamming-lab"), language) + QStringLiteral(" (*.json)");
        const QString lesson =
            mimeComment(QStringLiteral("application/x-hamming-lesson"), language) + QStringLiteral(" (*.hamming)");
        // An absent comment is caught here, before an expected filter without a name is compared
        // with anything.
        ASSERT_NE(work, QStringLiteral(" (*.json)")) << "no comment of the work files' type";
        ASSERT_NE(lesson, QStringLiteral(" (*.hamming)")) << "no comment of the scenarios' type";

        lab.saveAs();
        lab.writeReport();
        program->saveScenarioFrom(Form1);
        program->openScenarioFrom(Form1);
        // The folder handler returns an empty string, so this call serves only to record the
        // folder dialog's filter. The results window is made directly in the next lines to reach
        // its save dialog.
        showClassResults(&lab, dir.path());
        auto *results = new ClassResultsWindow(&lab, {}, dir.path());
        results->save();
        delete results;

        // A dialog that never opened yields a one-entry list naming its caption, so the failed
        // comparison says which one is absent instead of showing an empty list.
        const auto filters = [&](const char *caption) {
            const auto it = offered.find(QString::fromUtf8(caption));
            return it == offered.end() ? QStringList{QStringLiteral("no dialog \"%1\"").arg(QString::fromUtf8(caption))}
                                       : it->second;
        };
        EXPECT_EQ(filters(c.workCaption), QStringList{work});
        EXPECT_EQ(filters(c.reportCaption), QStringList{QString::fromUtf8(c.pdf)});
        EXPECT_EQ(filters(c.saveScenario), QStringList{lesson});
        // The lists are compared in order: the scenario type has to come before "all files", and
        // below CSV before PDF.
        EXPECT_EQ(filters(c.openScenario), (QStringList{lesson, QString::fromUtf8(c.all)}));
        EXPECT_EQ(filters(c.classFolder), QStringList{work});
        EXPECT_EQ(filters(c.classSave), (QStringList{QString::fromUtf8(c.csv), QString::fromUtf8(c.pdf)}));
    }
}

} // namespace
