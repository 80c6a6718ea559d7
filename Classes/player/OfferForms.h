#pragma once

#include <string>

// What the timed offers ask of the forms: deferred refresh events, the map form, their pop-ups.
class OfferForms {
public:
    static void raise(const std::string& event);
    static bool isMapOpen();
    static void popUp(const std::string& form);
    // The newest pop-up of that name, if any, plays its closing action.
    static void closeNewestPopUp(const std::string& form);
};
