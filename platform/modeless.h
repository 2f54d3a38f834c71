#pragma once
// A window shown modeless once at a time: showing it while it is open only brings it to the
// front, with no second Load; once the user has closed it, showing it makes and loads it anew.

#include <memory>

template <typename Form, typename MakeForm>
Form& ShowModeless(std::unique_ptr<Form>& slot, MakeForm makeForm) {
    if (!slot || !slot->IsOpen()) slot = makeForm();
    slot->Show();
    return *slot;
}
