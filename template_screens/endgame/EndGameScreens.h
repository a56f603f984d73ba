#pragma once

namespace template_screens {

// The screen the end screens' home buttons open, named as registered: it lives in a screen
// group of its own.
inline constexpr const char* HomeSimpleScreenPresenter = "QentroHomeSimpleScreenPresenter";

} // namespace template_screens
