#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// On the root of a level that writes its question itself, because a word of it is part of the puzzle: the play page
// then leaves the question's place empty.
class OwnQuestion final : public Component {};

}  // namespace Tolvan
