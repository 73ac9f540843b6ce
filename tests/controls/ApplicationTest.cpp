// The application object: its name from the program file, the forms it owns,
// the exit code when the main form closes, and Qt's own texts in the desktop's
// language.

#include "Input.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// A form of the public face with no controls, as the application creates it.
class EmptyForm : public TForm {
public:
    EmptyForm() {
        Create(*this,
               TFormDefinition<EmptyForm>{
                   .Settings = {.Name = "EmptyForm", .Width = 200, .Height = 100}, .Controls = {}});
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

public:
    explicit ApplicationTest(TApplication& application) : application_(application) {}

private slots:
    void nameFollowsTheProgramFile();
    void closingTheMainFormEndsTheLoopWithCodeZero();
    void contextMenuSpeaksTheDesktopLanguage();

private:
    TApplication& application_;
};

void ApplicationTest::nameFollowsTheProgramFile() {
    // This program's file is ApplicationTest: the rest lowered, no extension.
    QCOMPARE(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
             QStringLiteral("ApplicationTest"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Applicationtest"));
}

// A second form still open does not keep the program running.
void ApplicationTest::closingTheMainFormEndsTheLoopWithCodeZero() {
    EmptyForm* main = nullptr;
    EmptyForm* second = nullptr;
    application_.CreateForm(main);
    application_.CreateForm(second);
    QPointer<native::Form> watched = &second->Native();
    second->Show();
    QTimer::singleShot(0, &main->Native(), [main] {
        QVERIFY(main->Native().isVisible());
        main->Close();
    });
    // Should the loop outlive the main form, this ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(application_.Run(), 0);
    QVERIFY(!main->Native().isVisible());
    QVERIFY(watched); // owned by the application until it ends
}

// Run once in the C locale, where the menu stays in English, and once under a
// German one (CMakeLists.txt), where Debian's qtbase_de.qm turns it German.
// Its Paste still takes the first line of the clipboard in either language.
void ApplicationTest::contextMenuSpeaksTheDesktopLanguage() {
    const bool german = QLocale::system().language() == QLocale::German;
    if (german && !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                     QStringLiteral("/qtbase_de.qm"))) {
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    }
    const QStringList expected =
        german ? QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",  "&Kopieren",
                             "Einf&ügen",   "Löschen",           "Alles auswählen"}
               : QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

    native::Form form;
    auto* edit = new native::Edit(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QGuiApplication::clipboard()->setText(QStringLiteral("12\n34")); // Paste is enabled with it
    QContextMenuEvent request(QContextMenuEvent::Mouse, edit->rect().center(),
                              edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &request);
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu != nullptr);

    QStringList texts;
    QList<QAction*> actions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(u'\t', 0, 0);
            actions << action;
        }
    }
    QCOMPARE(texts, expected);

    actions.at(texts.indexOf(expected.at(4)))->trigger();
    menu->close();
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    if (!application.HasDisplay()) {
        std::fputs("ApplicationTest: no display\n", stderr);
        return 1;
    }
    application.Initialize();
    ApplicationTest test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
