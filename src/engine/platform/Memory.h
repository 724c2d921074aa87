#pragma once

namespace Engine {

// Hands the pages that freed blocks leave inside the heap back to the system. Freeing a whole scene leaves many such
// holes, which the next scene does not fill in the same shapes, so the memory held would otherwise creep up with
// every scene visited.
void ReturnFreeMemory();

}  // namespace Engine
