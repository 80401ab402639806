#pragma once

#include "common/form/checks/readguard.h"
#include "platform/forms/form.h"

#include <QHash>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The service panel: the data file, the report database, the browser and QR paths and
// the service switches, behind the installation's service access code, with the
// buttons to the financial-year creation and clear-data forms. It writes the settings
// table only: a saved change applies from the next start.
class FRMSADM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSADM";
    // The forms its CREATE FINANCIAL YEAR and CLEAR DATA buttons show.
    static constexpr const char* CreateYearForm = "FRMFNCDT";
    static constexpr const char* ClearDataForm = "FRMCLEAR";
    FRMSADM();

    // A box of the panel by its name (TXT_QR_FL ...), the access code box included.
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }

    QLineEdit* TXTPASS;
    QFrame* Frame1;
    QPushButton* Command7; // UPDATE
    QPushButton* Command1; // CREATE FINANCIAL YEAR
    QPushButton* Command2; // CLEAR DATA
    // Says what the code box asks for: the code, a new code, or the new code again.
    QLabel* Label5;

    void UPDATE();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildFrame();
    // Opens the panel when the code box holds the access code, locks it otherwise. At
    // Enter a right code puts the keyboard on the panel's first box and a wrong one is
    // said and emptied; leaving the box decides without a word, and an empty box
    // leaves the panel as it stands.
    enum class At { Enter, Leaving };
    void checkCode(At at);
    // The panel shown, the keyboard on its first box.
    void openPanel();
    // Enter while the installation has no code of its own: takes a new code typed
    // twice, then opens the panel.
    void newCode();
    void showCodeState();
    // Shows the form of a button for a user whose type may take its step.
    void openFor(int step, const char* form);

    QHash<QString, QLineEdit*> m_boxes;
    // The new code typed once, waiting for its repetition.
    QString m_newCode;
    // The shared code was typed: the panel opens only after a new code is set.
    bool m_mustChange = false;
    // The settings as the screen opened: the save writes what they showed.
    ReadGuard m_read = ReadGuard::of(QStringLiteral("THE SETTINGS"));
};
