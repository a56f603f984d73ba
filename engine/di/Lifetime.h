#pragma once

namespace engine::di {

// How many objects a registration makes. The values are fixed: callers store and compare them.
//  - Transient: a new object for every resolution.
//  - Singleton: one object for the scope that holds the registration, shared with its child scopes.
//  - Scoped: one object per scope; the holding scope and every child scope that resolves the
//    registration each get their own.
enum class Lifetime { Transient = 0, Singleton = 1, Scoped = 2 };

} // namespace engine::di
