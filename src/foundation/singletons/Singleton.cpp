/*
 * Keeps the registrations of all singleton classes in one list, so that they can be cleared
 * together.
 */
#include "foundation/singletons/Singleton.h"

void SingletonBase::ResetStaticsOnLoad() {
    for (Registration& registration : _registrations) {
        // Emptied rather than removed, since each class holds a reference to its own entry.
        registration = {};
    }
}

SingletonBase::Registration& SingletonBase::NewRegistration() {
    return _registrations.emplace_front();
}
