// A deep copy of a record: its own copy of every value it holds, so changing the copy
// leaves the original alone. The game's records hold their data by value, so their copy
// constructors copy deeply; a missing record is an error.
#pragma once
#include <stdexcept>

namespace Cloner {

template <class T>
T DeepCopy(const T* obj) {
    if (obj == nullptr) throw std::invalid_argument("Object cannot be null");
    return T(*obj);
}

}  // namespace Cloner
