/*
 * Counts the holders of an object's liveness token, which stays allocated until the last of them
 * lets go.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace tarnhill {

Lifetime::~Lifetime() {
    if (token && --token->holders == 0) delete token;
}

Object::Object() { lifetime.token = new Lifetime::Token; }

Object::~Object() { Expire(); }

void ThrowAbsentObject() { throw std::logic_error("followed a reference to an absent object"); }

}  // namespace tarnhill
