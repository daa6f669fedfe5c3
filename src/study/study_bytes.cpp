// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_bytes.h"

#include <concepts>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace grafici {
namespace {

template <class T, class Of>
concept PartOf = std::same_as<std::remove_const_t<T>, Of>;

// Every field, in one order for writing and reading: `io` is given each in
// turn, const when written.
template <class Io, PartOf<StudyNumber> N>
void Fields(Io& io, N& n) {
  io(n.decimal);
  io(n.exact);
  io(n.rounded);
}
template <class Io, PartOf<FunctionStudy::Interval> I>
void Fields(Io& io, I& i) {
  io(i.from);
  io(i.to);
}
template <class Io, PartOf<FunctionStudy::Root> R>
void Fields(Io& io, R& r) {
  io(r.x);
  io(r.multiplicity);
  io(r.x_real);
}
template <class Io, PartOf<FunctionStudy::Point> P>
void Fields(Io& io, P& p) {
  io(p.x);
  io(p.y);
  io(p.x_real);
  io(p.y_real);
}
template <class Io, PartOf<FunctionStudy::Extremum> E>
void Fields(Io& io, E& e) {
  io(e.maximum);
  io(e.x);
  io(e.y);
  io(e.x_real);
  io(e.y_real);
}
template <class Io, PartOf<FunctionStudy::SignInterval> S>
void Fields(Io& io, S& s) {
  io(s.positive);
  io(s.from);
  io(s.to);
}
template <class Io, PartOf<FunctionStudy::Bound> B>
void Fields(Io& io, B& b) {
  io(b.y);
  io(b.x);
}
template <class Io, PartOf<FunctionStudy::PoleLimits> P>
void Fields(Io& io, P& p) {
  io(p.x);
  io(p.left);
  io(p.right);
}
template <class Io, PartOf<ExactView> V>
void Fields(Io& io, V& v) {
  io(v.drawn);
  io(v.y0);
  io(v.y1);
  io(v.columns);
  io(v.hole_x);
  io(v.hole_limit);
}
template <class Io, PartOf<FunctionStudy> S>
void Fields(Io& io, S& s) {
  io(s.kind);
  io(s.function);
  io(s.derivative);
  io(s.second_derivative);
  io(s.cancelled);
  io(s.constant);
  io(s.zeros);
  io(s.poles);
  io(s.holes);
  io(s.asymptote);
  io(s.slope);
  io(s.intercept);
  io(s.slope_real);
  io(s.intercept_real);
  io(s.signs);
  io(s.extrema);
  io(s.stationary);
  io(s.inflections);
  io(s.low_end);
  io(s.high_end);
  io(s.inf);
  io(s.sup);
  io(s.parity);
  io(s.y_intercept);
  io(s.limit_low);
  io(s.limit_high);
  io(s.pole_limits);
  io(s.increasing);
  io(s.decreasing);
  io(s.convex);
  io(s.concave);
}

// The bytes of a value that hold it: an x87 extended real is 10 bytes in
// 16, and its 6 bytes of padding, whatever they held, are left out, so that
// the same study is the same bytes.
template <class T>
constexpr std::size_t kValueBytes = sizeof(T);
template <>
constexpr std::size_t kValueBytes<long double> = std::numeric_limits<long double>::digits == 64
                                                     ? 10
                                                     : sizeof(long double);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Numbers, flags and kinds as their bytes; texts and lists after their size.
class Writer {
 public:
  template <class T>
  void operator()(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      Size(value.size());
      bytes_ += value;
    } else if constexpr (IsVector<T>::value) {
      Size(value.size());
      for (const auto& item : value) (*this)(item);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), kValueBytes<T>);
    } else {
      Fields(*this, value);
    }
  }
  std::string Take() { return std::move(bytes_); }

 private:
  void Size(std::size_t size) { (*this)(size); }
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  void operator()(T& value) {
    if (!ok_) return;
    if constexpr (std::is_same_v<T, std::string>) {
      const std::size_t size = Size();
      if (ok_) value.assign(Take(size));
    } else if constexpr (IsVector<T>::value) {
      const std::size_t size = Size();  // each item takes a byte at least
      if (!ok_) return;
      value.resize(size);
      for (auto& item : value) (*this)(item);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      const std::string_view taken = Take(kValueBytes<T>);
      value = T{};
      if (ok_) std::memcpy(&value, taken.data(), kValueBytes<T>);
    } else {
      Fields(*this, value);
    }
  }
  // Whether every byte made a field and no field went short.
  bool Done() const { return ok_ && rest_.empty(); }

 private:
  // A size no larger than what is left.
  std::size_t Size() {
    std::size_t size = 0;
    (*this)(size);
    ok_ = ok_ && size <= rest_.size();
    return size;
  }
  std::string_view Take(std::size_t size) {
    ok_ = ok_ && size <= rest_.size();
    if (!ok_) return {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace

std::string StudyBytes(const FunctionStudy& study) {
  Writer writer;
  writer(study);
  return writer.Take();
}

bool StudyFromBytes(std::string_view bytes, FunctionStudy& study) {
  Reader reader(bytes);
  reader(study);
  return reader.Done();
}

std::string ExactViewBytes(const ExactView& view) {
  Writer writer;
  writer(view);
  return writer.Take();
}

bool ExactViewFromBytes(std::string_view bytes, ExactView& view) {
  Reader reader(bytes);
  reader(view);
  return reader.Done();
}

}  // namespace grafici
