#pragma once
// Captions and texts the parts of the speciation main window share.

namespace veltrane::species {

inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kProgramCaption = "Speciation";
inline constexpr const char* kAttentionCaption = "ATTENTION!";

} // namespace veltrane::species
