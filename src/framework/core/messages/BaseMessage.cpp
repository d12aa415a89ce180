/*
 * Names a message by its dynamic type, so subclasses need no override.
 */
#include "framework/core/messages/BaseMessage.h"

#include "framework/core/TypeName.h"

namespace tarnhill::Vantrel {

std::string BaseMessage::Name() const { return SimpleTypeName(typeid(*this)); }

}  // namespace tarnhill::Vantrel
