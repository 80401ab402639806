#pragma once

#include "platform/forms/form.h"

class PickList;
class QLabel;
class QLineEdit;
class QListWidget;

// "SELECT FINANCIAL YEAR": lists the years by their labels; Enter on one makes it the
// working year, Enter in the year box then shows it on the desktop and closes.
class FRMFYSL : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFYSL";
    FRMFYSL();

    QLabel* Label4;
    QLineEdit* txtfr;
    QListWidget* FLIST;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void txtfrEnter();
    void FLISTEnter();

    PickList* m_years = nullptr;
};
