#include "common/form/keys/formworking.h"

#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"

const Working& working(const QWidget& screen)
{
    if (const Form* form = Form::of(const_cast<QWidget*>(&screen)))
        if (const auto* handed = std::any_cast<Working>(&form->context()))
            return *handed;
    return app();
}

void formworking::handToEveryOpening()
{
    forms().setContextSource([] { return std::any(static_cast<const Working&>(app())); });
}

void formworking::tellOpenForms() { forms().handContextAgain(); }
