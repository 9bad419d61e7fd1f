/*
 * Checks that fieldWidth, given a pointer to a record member, returns the width listed for that
 * member in its record's field list. For example, PropertyName is 40 and PropertyDescription is
 * 80.
 */
#include "core/records/FieldWidth.h"

#include <gtest/gtest.h>

#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"

using namespace kestrane;

TEST(FieldWidthTest, WidthsComeFromTheRecordsFieldList) {
    EXPECT_EQ(fieldWidth(&PropertyRecord::PropertyName), 40u);
    EXPECT_EQ(fieldWidth(&PropertyRecord::Address3), 20u);
    EXPECT_EQ(fieldWidth(&PropertyRecord::PropertyDescription), 80u);
    EXPECT_EQ(fieldWidth(&PropertyRecord::ChargeDesc), 40u);
    EXPECT_EQ(fieldWidth(&TenantRecord::TenantName), 40u);
}
