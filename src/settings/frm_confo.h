#pragma once

#include "common/form/readguard.h"
#include "common/firm/rptsettings.h"
#include "platform/forms/form.h"

#include <QHash>

class FieldChain;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The configuration screen: print layout, logo placement, letterhead, discharge
// headings, switches and the screen size. Load reads the settings row into the
// program-wide settings and shows them; UPDATE writes the boxes into both settings
// tables and, once they are saved, into the program-wide settings, so a change
// applies to the next print or the next form that loads.
class FRM_CONFO : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRM_CONFO";
    FRM_CONFO();

    // A settings box by its name (TXT_TP_M ...); nullptr for an unknown name.
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }

    QGroupBox* Frame1; // "logo alignment"
    QGroupBox* Frame2; // "DISCHARGE DETAILS"
    QPushButton* Command7; // UPDATE

    void UPDATE();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The boxes whose margins leave no room on the smallest page, after their messages;
    // the first is where the keyboard goes.
    QStringList marginsWithoutRoom(const RptSettings& rpt);
    void buildBoxes();
    void fillBoxes();

    QHash<QString, QLineEdit*> m_boxes;
    FieldChain* m_chain = nullptr;
    // The settings as the screen opened: the save writes what they showed.
    ReadGuard m_read = ReadGuard::of(QStringLiteral("THE SETTINGS"));
};
