#pragma once

#include "screen/screen.h"
#include "version/version.h"

class ContactLabel;
class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

// A help screen: the encoder and decoder descriptions and the about page.
// The encoder's (TForm8) and the decoder's (TForm9) differ only in the
// circuit screen they open from and return to, and in the spacing of the
// version line.
class HelpScreen : public Screen {
    Q_OBJECT
public:
    HelpScreen(Navigation &nav, ScreenId id, ScreenId circuit, const QString &version);

    QAction *N1; // "Убрать справку", also Escape
    QTabWidget *PageControl1;

    // "Кодер ": the encoder description.
    QWidget *TabSheet1;
    QPlainTextEdit *RichEdit1;
    // "Декодер": the decoder description.
    QWidget *TabSheet2;
    QPlainTextEdit *RichEdit2;

    // "О программе": the about page.
    QWidget *TabSheet3;
    QLabel *Image5; // emblem
    QLabel *Image1; // logo banner
    QLabel *Label1; // title
    QLabel *Label2; // version line
    QLabel *Label3; // credits: rights holder and year
    QLabel *Label4; // credits: author
    QLabel *Label5; // credits: testers
    QLabel *Label6; // "Contact points are:"
    QLabel *Image6; // mail picture
    ContactLabel *Label8;
    ContactLabel *Label9;
    ContactLabel *Label10;
    QLabel *Image7; // flower icon
    QLabel *Label11; // contact number

    void N1Click();
    void FormClose() override;
    void Label8Click();
    void Label9Click();
    void Label10Click();

private:
    void buildAboutPage(const QString &version);
    void openMailTo(const ContactLabel *label);

    ScreenId circuit_;
};

class TForm8 : public HelpScreen {
    Q_OBJECT
public:
    explicit TForm8(Navigation &nav)
        : HelpScreen(nav, Form8, Form1,
                     QStringLiteral("Version  %1  (Build %2)")
                         .arg(QLatin1String(programVersion::number), QLatin1String(programVersion::build)))
    {
    }
};

class TForm9 : public HelpScreen {
    Q_OBJECT
public:
    explicit TForm9(Navigation &nav)
        : HelpScreen(nav, Form9, Form3,
                     QStringLiteral("Version %1  (Build %2)")
                         .arg(QLatin1String(programVersion::number), QLatin1String(programVersion::build)))
    {
    }
};
