// A fixed number of records laid out as a plain array. The records are a
// public array, so that a gauge being defined can point at its own records in
// a constant expression, where calling a member of the gauge is not allowed.
#pragma once

#include <cstddef>

namespace gauge {

template <class T, std::size_t N>
struct RecordArray {
  T items[N];

  static constexpr std::size_t size() { return N; }
  constexpr T* data() { return items; }
  constexpr const T* data() const { return items; }
  constexpr T& operator[](std::size_t i) { return items[i]; }
  constexpr const T& operator[](std::size_t i) const { return items[i]; }
  constexpr T* begin() { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }
};

template <class T>
struct RecordArray<T, 0> {
  static constexpr std::size_t size() { return 0; }
  constexpr const T* begin() const { return nullptr; }
  constexpr const T* end() const { return nullptr; }
};

}  // namespace gauge
