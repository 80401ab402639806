#pragma once

#include "common/form/checks/readguard.h"
#include "platform/forms/form.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The printer choice: the report printer and the bill printer picked from the installed
// printers and saved into the settings table and the program-wide settings, so the
// next print uses them. Enter on a printer also makes it the program's current printer.
class FRMPRINTER : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRINTER";
    FRMPRINTER();

    QGroupBox* Frame1;
    QRadioButton* Option1; // REPORT
    QRadioButton* Option2; // BILL
    QLineEdit* TXT_KOT;
    QLineEdit* TXT_BILL;
    QListWidget* List2; // installed printers
    QListWidget* List1; // never shown
    QPushButton* Command1; // SAVE

    void SAVE();
    // Makes the installed printer of that exact name the program's current printer;
    // an unknown name changes nothing.
    static void SelectPrinter(const QString& name);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void pickFromList();
    // The settings as the screen opened: the save writes what they showed.
    ReadGuard m_read = ReadGuard::of(QStringLiteral("THE SETTINGS"));
};
