"""The enrolment office: desks and benches."""
CONTROLLERS = {"baomingchu": "Registration"}
STATIONS = {"baomingtai": "Registration_OfficeTable", "dengdaiyi": "Registration_Chair"}
