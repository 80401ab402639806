#pragma once

#include "common/form/checks/readguard.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"
#include "reportcard/second_part.h"

#include <QHash>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

// "RESULT SECTION 2": the co-scholastic part of the report card. Thirty lines of an
// indicator name, a descriptive text and a grade, made in code from the slot rule. The
// names and texts are the template for every student (UPDATE DESCRIPTION stores them);
// the grades and texts of the student in hand go back to the entry screen with BACK TO
// IST PART, whose SAVE stores them. PRINT prints the second page.
class frmresult2 : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmresult2";
    frmresult2();

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QPushButton *Command1, *Command2, *Command3;

    // A box by its name in any letter case (TXTW10, txtw10_g2).
    QLineEdit* box(const QString& name) const;
    // The page last shown in a preview.
    std::optional<report::Designer> ShownReport;
    // The template and the student's cells into the boxes, as when the form loads; the
    // entry screen calls it when another student is loaded while the form is open.
    void reload();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    reportcard::Boxes boxTexts() const;
    void updateDescription();
    void backToFirstPart();
    void print();

    QHash<QString, QLineEdit*> m_boxes; // by name in capitals
    // The boxes as last shown or handed back: typed work is a difference.
    reportcard::Boxes m_shown;
    // The stored descriptions at the last load.
    ReadGuard m_templateRead = ReadGuard::of(QStringLiteral("THE DESCRIPTIONS"));
};
