/*
 * Lists the fields of a message, and the message list of the config, for Engine::Fields, pairing
 * each member with a quoted name.
 */
#include "campaign/tutorial/TutorialConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Feature::Tutorial {

void TutorialMessage::Describe(Engine::Fields& fields) {
  fields("Image", Image);
  fields("Text", Text);
  fields("StepRequired", StepRequired);
  fields("NextStep", NextStep);
  fields("TutorialId", TutorialId);
}

void TutorialConfig::Describe(Engine::Fields& fields) { fields("Messages", Messages); }

}  // namespace Feature::Tutorial
