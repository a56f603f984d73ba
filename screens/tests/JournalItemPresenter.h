#pragma once

#include "screens/adapters/BaseUIItemPresenter.h"

#include <string>
#include <vector>

namespace screens::testing {

// An item presenter that writes "p<n> <call>" for each call it gets, n its creation number; the
// test points `journal` at its own list and resets `made`.
template <class TView, class TModel>
class JournalItemPresenter : public BaseUIItemPresenter<TView, TModel> {
public:
    using BaseUIItemPresenter<TView, TModel>::BaseUIItemPresenter;
    static inline std::vector<std::string>* journal = nullptr;
    static inline int made = 0;
    int number = ++made;
    int bound = -1;

    void Dispose() override { Write("dispose"); }

protected:
    void Bound(int id) {
        bound = id;
        Write("bind " + std::to_string(id));
    }
    void Write(const std::string& call) {
        if (journal != nullptr) journal->push_back("p" + std::to_string(number) + " " + call);
    }
};

} // namespace screens::testing
