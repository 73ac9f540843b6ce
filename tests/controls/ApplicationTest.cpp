// The application object: its name from the program file, the forms it owns
// and the exit code when the main form closes.

#include "TApplication.h"
#include "TForm.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

class ApplicationTest : public QObject {
    Q_OBJECT

public:
    explicit ApplicationTest(TApplication& application) : application_(application) {}

private slots:
    void nameFollowsTheProgramFile();
    void closingTheMainFormEndsTheLoopWithCodeZero();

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
    TForm* main = nullptr;
    TForm* second = nullptr;
    application_.CreateForm(main);
    application_.CreateForm(second);
    QPointer<TForm> watched = second;
    second->show();
    QTimer::singleShot(0, main, [main] {
        QVERIFY(main->isVisible());
        main->Close();
    });
    // Should the loop outlive the main form, this ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(application_.Run(), 0);
    QVERIFY(!main->isVisible());
    QVERIFY(watched); // owned by the application until it ends
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.Initialize();
    ApplicationTest test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
