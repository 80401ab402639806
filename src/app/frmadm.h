#pragma once

#include "common/form/checks/readguard.h"
#include "users/adm_store.h"
#include "platform/forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Administration: a user signs in again on the screen and, as the table of rights gives
// his type, creates an ordinary user, changes his own name and password ("ADM" also
// sets the supervisor password and the report footer), sets another user's password
// ("SUADM"), or empties the payroll, item and the working year's payment, receipt and
// ledger tables ("SADM").
class FRMADM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMADM";
    FRMADM();

    QGroupBox* Frame1;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // EXIT
    QPushButton* Command4; // CLEAN DATA
    QLineEdit* Text1;      // sign-in name
    QLineEdit* Text2;      // sign-in password
    QGroupBox* Frame2;     // CHOOSE
    QRadioButton* Option1; // CREATENEW USER
    QRadioButton* Option2; // CHANGE PASSWORD
    QLabel* Label3;
    QLineEdit* Text5; // new user name
    QLabel* Label1;
    QLineEdit* Text3; // new password
    QLabel* Label2;
    QLineEdit* Text4; // new password again
    QLineEdit* TXTRPT; // report footer

protected:
    void Form_Activate() override;

private:
    void buildControls();
    void buildCredentialBoxes();
    void wireEvents();
    // The CHOOSE frame and the new-credential boxes with their labels.
    QList<QWidget*> credentialControls() const;
    void setCaptions();
    void signIn();
    bool confirmationMatches();
    bool boxesFilled();
    bool writeSave();
    void save();
    void cleanData();
    void signOut();
    bool otherUser(adm::PasswordChange& change);

    // P_TYPE and USER_NAME of the last successful sign-in on this screen; empty when
    // signed out.
    QString m_signedType;
    QString m_signedName;
    // The report options shown after sign-in (the footer box).
    ReadGuard m_optionsRead = ReadGuard::of(QStringLiteral("THE REPORT OPTIONS"));
};
