#pragma once

#include "engine/templates/TemplateReferences.h"

namespace game::widget_values {

// The widget components read their references, choices and lists with the
// templates' own readers.
using engine::TemplateValues::Choice;
using engine::TemplateValues::ComponentRef;
using engine::TemplateValues::List;
using engine::TemplateValues::ObjectRef;
using engine::TemplateValues::Reference;

} // namespace game::widget_values
