#pragma once

#include "common/form/checks/readguard.h"
#include "masters/hospital/doctor_store.h"
#include "platform/forms/form.h"

class EntryGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The doctor master "DOCTOR DETAILS MODIFY": the whole of DNMK in an entry grid (SN,
// doctor's name, visit charge), edited in place and written anew by SAVE. Adding a
// doctor is typing a row; deleting one is emptying its SN or name (F9). QUIT acts as
// soon as its button takes the focus.
class FRMDRE : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDRE";
    FRMDRE();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    EntryGrid* MF3;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // QUIT
    QLineEdit* TEXT2;      // the grid's editor

    // Writes the grid to DNMK, says so and closes; a refused save keeps the window and
    // says why.
    void SAVE();
    // Closes without writing; asks first when the grid holds unsaved changes.
    void QUIT();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    EntryGrid* grid();
    QList<masters::Doctor> doctors() const;
    bool unsaved() const;
    void wireKeys();
    // Writes the grid; false after the message that says why nothing was written.
    bool store();
    // The quit question of QUIT and of the window's close: true when the form may go.
    bool mayQuit();
    // The first line with a doctor's name but no SN that is not a stored doctor whose SN
    // was emptied to delete him: such a line would be dropped by the save. -1 for none.
    int firstLineWithoutSerial() const;

    // The grid's rows as loaded: what "unsaved" compares with.
    QList<QStringList> m_loaded;
    // The table could not be read: a save would wipe doctors the screen never showed.
    ReadGuard m_read{QStringLiteral("DOCTORS NOT READ: "), QStringLiteral("DOCTORS NOT SAVED: THE LIST COULD NOT BE READ")};
};
