#pragma once
// Band colours written as words in the tests' tables: "yellow violet red".

#include <QString>
#include <QStringList>

namespace BandNames {

inline const QStringList kNames{"black", "brown",  "red",  "orange", "yellow", "green",
                                "blue",  "violet", "grey", "white",  "gold",   "silver"};

inline QString Name(int colour) { return colour >= 0 && colour < kNames.size() ? kNames[colour] : QString("none"); }

inline QString Names(std::initializer_list<int> colours) {
  QStringList words;
  for (int colour : colours) words.append(Name(colour));
  return words.join(' ');
}

}  // namespace BandNames
