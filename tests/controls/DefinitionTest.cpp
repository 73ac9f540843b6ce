// The public face over the Qt controls: a form built from its definition (its
// window, each control's name, place, text and settings, the tab order, the
// labels' fields), its events raised with the public control as Sender, none
// while it is built, and none once it is being destroyed.

#include "Input.h"
#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "TForm.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// What the handlers saw, kept outside the form so that it outlives it.
struct Seen {
    std::vector<TObject*> senders;
    bool formGone = false;
    bool handlerAfterForm = false;
};

class DefinedForm : public TForm {
public:
    TLabel* Caption = nullptr;
    TEdit* Field = nullptr;
    TSpinEdit* Spin = nullptr;
    TButton* Button = nullptr;

    explicit DefinedForm(Seen& seen) : seen_(seen) { Create(*this, Definition()); }
    ~DefinedForm() override { seen_.formGone = true; }
    DefinedForm(const DefinedForm&) = delete;
    DefinedForm& operator=(const DefinedForm&) = delete;

    void Raised(TObject* Sender) {
        seen_.handlerAfterForm = seen_.handlerAfterForm || seen_.formGone;
        seen_.senders.push_back(Sender);
    }

private:
    static TFormDefinition<DefinedForm> Definition() {
        using Form = DefinedForm;
        return {
            .Settings = {.Name = "Defined",
                         .Caption = "Umrechnen \xC4",
                         .Hint = "Schlie\xDF"
                                 "en",
                         .Width = 326,
                         .Height = 144,
                         .FontName = "MS Sans Serif",
                         .FontHeight = -11,
                         .Position = poDesigned,
                         .FormStyle = fsStayOnTop,
                         .Icon = ""},
            .Controls =
                {
                    TLabelDefinition<Form>{&Form::Caption,
                                           {.Name = "Caption",
                                            .Bounds = {24, 8, 25, 13},
                                            .Caption = "Basis",
                                            .FontHeight = -13,
                                            .FocusControl = "Field"}},
                    TEditDefinition<Form>{&Form::Field,
                                          {.Name = "Field",
                                           .Bounds = {184, 62, 121, 21},
                                           .Text = "5AB2",
                                           .CharCase = ecUpperCase,
                                           .TabOrder = 2},
                                          &Form::Raised},
                    TSpinEditDefinition<Form>{&Form::Spin,
                                              {.Name = "Spin",
                                               .Bounds = {80, 8, 57, 22},
                                               .MinValue = 2,
                                               .MaxValue = 16,
                                               .Value = 20,
                                               .Increment = 3,
                                               .TabOrder = 0},
                                              &Form::Raised},
                    TButtonDefinition<Form>{&Form::Button,
                                            {.Name = "Button",
                                             .Bounds = {184, 8, 75, 25},
                                             .Caption = "Schlie\xDF"
                                                        "en",
                                             .TabOrder = 1},
                                            &Form::Raised},
                },
        };
    }

    Seen& seen_;
};

// Writes a value into a base field when it is deleted, as a control's late
// event would.
class LateWrite : public QObject {
public:
    LateWrite(QObject* owner, native::SpinEdit& spin) : QObject(owner), spin_(spin) {}
    ~LateWrite() override { spin_.SetValue(5); }
    LateWrite(const LateWrite&) = delete;
    LateWrite& operator=(const LateWrite&) = delete;

private:
    native::SpinEdit& spin_;
};

} // namespace

class DefinitionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowTakesItsSettings();
    void controlsTakeTheirSettings();
    void tabOrderFollowsTheDefinition();
    void eventsNameThePublicControlAsSender();
    void noHandlerRunsOnceTheFormIsBeingDestroyed();

private:
    Seen seen_;
    std::unique_ptr<DefinedForm> form_;
};

void DefinitionTest::init() {
    seen_ = Seen{};
    form_ = std::make_unique<DefinedForm>(seen_);
}

void DefinitionTest::cleanup() {
    form_.reset();
}

void DefinitionTest::windowTakesItsSettings() {
    const native::Form& window = form_->Native();
    QCOMPARE(window.objectName(), QStringLiteral("Defined"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Umrechnen Ä"));
    QCOMPARE(window.accessibleDescription(), QStringLiteral("Schließen"));
    QCOMPARE(window.size(), QSize(326, 144));
    QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.FontHeight(), -11);
    QCOMPARE(window.Position(), poDesigned);
    QCOMPARE(window.FormStyle(), fsStayOnTop);
    QVERIFY(window.isWindow());
    QVERIFY(!window.isVisible());
    QVERIFY(seen_.senders.empty()); // nothing raised while the form was built
}

void DefinitionTest::controlsTakeTheirSettings() {
    const native::Form& window = form_->Native();
    auto* label = window.findChild<native::Label*>(QStringLiteral("Caption"));
    auto* field = window.findChild<native::Edit*>(QStringLiteral("Field"));
    auto* spin = window.findChild<native::SpinEdit*>(QStringLiteral("Spin"));
    auto* button = window.findChild<native::Button*>(QStringLiteral("Button"));
    QVERIFY(label && field && spin && button);
    QCOMPARE(&form_->Caption->Native(), label);
    QCOMPARE(&form_->Field->Native(), field);
    QCOMPARE(&form_->Spin->Native(), spin);
    QCOMPARE(&form_->Button->Native(), button);

    QCOMPARE(label->pos(), QPoint(24, 8));
    QCOMPARE(label->text(), QStringLiteral("Basis"));
    QCOMPARE(label->FontHeight(), -13);
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->buddy(), field);

    QCOMPARE(field->geometry(), QRect(184, 62, 121, 21));
    QCOMPARE(form_->Field->Text(), std::string("5AB2"));
    QCOMPARE(field->CharCase(), ecUpperCase);

    QCOMPARE(spin->geometry(), QRect(80, 8, 57, 22));
    QCOMPARE(form_->Spin->Text(), std::string("16")); // the value written within the range
    QCOMPARE(form_->Spin->Value(), 16);
    QCOMPARE(form_->Spin->MinValue(), 2);
    QCOMPARE(form_->Spin->MaxValue(), 16);
    QCOMPARE(form_->Spin->Increment(), 3);

    QCOMPARE(button->geometry(), QRect(184, 8, 75, 25));
    QCOMPARE(button->text(), QStringLiteral("Schließen"));
}

void DefinitionTest::tabOrderFollowsTheDefinition() {
    form_->Show();
    QVERIFY(ShowActive(&form_->Native()));
    QCOMPARE(QApplication::focusWidget(), &form_->Spin->Native());
    const QList<QWidget*> expected = {&form_->Button->Native(), &form_->Field->Native(),
                                      &form_->Spin->Native()};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void DefinitionTest::eventsNameThePublicControlAsSender() {
    form_->Field->SetText("FF");
    form_->Spin->SetValue(3);
    form_->Field->SetText("FF"); // the text it holds: no event
    form_->Button->Native().click();
    const std::vector<TObject*> expected = {form_->Field, form_->Spin, form_->Button};
    QVERIFY(seen_.senders == expected);
}

// Qt deletes the form's controls one after the other, and a control may still
// write a text then (a pending input method text is committed as the focus
// goes): by then the public controls and the form class are gone, and the
// write's event may reach neither. Here an object that the decimal field
// owns writes into the base field, created after it, as it is deleted.
void DefinitionTest::noHandlerRunsOnceTheFormIsBeingDestroyed() {
    QVERIFY(ShowActive(&form_->Native()));
    native::SpinEdit& spin = form_->Spin->Native();
    new LateWrite(&form_->Field->Native(), spin);
    form_.reset();
    QVERIFY(seen_.formGone);
    QVERIFY(!seen_.handlerAfterForm);
    QVERIFY(seen_.senders.empty());
}

QTEST_MAIN(DefinitionTest)
#include "DefinitionTest.moc"
