#pragma once

#include "platform/forms/form.h"

class EntryGrid;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The patient list "REPORT": the working year's admissions sorted by name, all of them
// or one ward's (chosen in the ward box and its list). Enter on a row opens the
// patient's registration; PRINT writes the list as a text printout; Esc in the grid
// closes the list.
class FRMACLIST : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMACLIST";
    FRMACLIST();

    QLabel* LBLHD1;
    QLineEdit* txtstu;
    QListWidget* stulist;
    EntryGrid* MF2;
    QPushButton* Command1; // PRINT

    // Writes the list to TRAIL.txt and opens it; returns the file's path ("" when it
    // could not be written, which is said).
    QString PRT();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Lists the admissions (of the ward in the box, when it holds one) with the ward
    // column from CLASS or, after a ward was applied, CLASSP. An empty result leaves the
    // grid as it was.
    void fill(bool fromClassP);
    bool wardKey(QKeyEvent* e);
    void applyWard();
    void openRow(int row);
    void jump(const QString& c);

    // The ward list entry the last search found.
    int m_wardIndex = 0;
    // -1 once Enter in the empty ward box showed the list: a later Enter there applies
    // the ward.
    int16_t m_wardListShown = 0;
};
