#pragma once
// "Try with the Sample Data.": the sample company, written into the company in use when it
// holds no data of its own, else into a company of its own, "Sample", which is then opened.
namespace kestrane {

class PropertyEditFrm;

void trySampleData(PropertyEditFrm& w);

}  // namespace kestrane
