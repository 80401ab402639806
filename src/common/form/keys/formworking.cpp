/*
 * Finds the Working a screen goes by, preferring the one handed to its form over app(), and has
 * the form registry supply and renew it.
 */
#include "common/form/keys/formworking.h"

#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"

#include <memory>

const Working& working(const QWidget& screen)
{
    if (const Form* form = Form::of(const_cast<QWidget*>(&screen)))
        if (const Working* handed = form->workingHanded())
            return *handed;
    return app();
}

void formworking::handToEveryOpening()
{
    // The lambda copies app() at each call, so a later change there does not alter a Working
    // already handed out.
    forms().setContextSource([] { return std::make_shared<const Working>(static_cast<const Working&>(app())); });
}

void formworking::tellOpenForms() { forms().handContextAgain(); }
