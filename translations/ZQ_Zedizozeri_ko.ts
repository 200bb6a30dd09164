<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessPassword</name>
    <message>
        <source>The password must have 1 to %1 characters.</source>
        <translation>비밀번호는 1~%1자여야 합니다.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No access password is set.
Set one with the program zedizozeri-set-password, then try again.</source>
        <translation>접근 비밀번호가 설정되어 있지 않습니다.
프로그램 zedizozeri-set-password로 설정한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>AutoCalibration</name>
    <message>
        <source>change auto calibration mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success! apply the device&apos;s auto calibration slop range mode during 10min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fail! apply the device&apos;s auto calibration slop range mode during 10min.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateApply</name>
    <message>
        <source>AdjustValues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please apply CRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Reading Value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error(Difference) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  READ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current +/- Correction Value in Device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*CRM : Certified Reference Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateScaler</name>
    <message>
        <source>Scaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the scale value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output value multiplied by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSlop</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nA/ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensitivity must not be 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSpan</name>
    <message>
        <source>Mannual Span Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration gas ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateTempRange</name>
    <message>
        <source>AdjustTempRange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the sensor range to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you begin this process,
the previous correction values will be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDateBlock</name>
    <message>
        <source>Last Calibration Time</source>
        <translation>마지막 교정 시간</translation>
    </message>
    <message>
        <source>Do you want to change the update time?</source>
        <translation>갱신 시간을 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>비밀번호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>[Channel %1]Last Calibration Time</source>
        <translation>[채널 %1]마지막 교정 시간</translation>
    </message>
    <message>
        <source>the last calibration time was not changed: the device was busy.</source>
        <translation>장치가 사용 중이어서 마지막 교정 시간을 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The last calibration time was not changed, as the device was busy. Try again when the page is idle.</source>
        <translation>장치가 사용 중이어서 마지막 교정 시간을 변경하지 않았습니다. 페이지가 대기 상태일 때 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrationInputs</name>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>A calibration point has no reading: press READ on every point first.</source>
        <translation>측정값이 없는 교정점이 있습니다. 먼저 모든 교정점에서 READ를 누르십시오.</translation>
    </message>
    <message>
        <source>Two calibration points have the same reading: they must be two different numbers.</source>
        <translation>두 교정점의 측정값이 같습니다. 서로 다른 값이어야 합니다.</translation>
    </message>
    <message>
        <source>The two scaled values must differ and the factor must not be 0.</source>
        <translation>두 환산 값은 서로 달라야 하며 계수는 0이 아니어야 합니다.</translation>
    </message>
    <message>
        <source>The calibration gas concentration must be greater than 0 ppm.</source>
        <translation>교정 가스 농도는 0 ppm보다 커야 합니다.</translation>
    </message>
    <message>
        <source>The span must differ from the zero.</source>
        <translation>스팬 값은 제로 값과 달라야 합니다.</translation>
    </message>
</context>
<context>
    <name>Co2Page</name>
    <message>
        <source>change the sensor unit to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>get the device&apos;s information...</source>
        <translation>장치 정보를 읽는 중...</translation>
    </message>
    <message>
        <source>success! refresh calibration settings.</source>
        <translation>성공! 교정 설정을 읽었습니다.</translation>
    </message>
    <message>
        <source>error! refresh calibration settings.</source>
        <translation>오류! 교정 설정을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>success! apply calibration settings.</source>
        <translation>성공! 교정 설정을 적용했습니다.</translation>
    </message>
    <message>
        <source>error! apply calibration settings.</source>
        <translation>오류! 교정 설정을 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! write command.</source>
        <translation>오류! 명령을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply calibration settings...</source>
        <translation>오류! 교정 설정을 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! refresh calibration settings...</source>
        <translation>오류! 교정 설정을 읽지 못했습니다...</translation>
    </message>
    <message>
        <source>error! write command...</source>
        <translation>오류! 명령을 보내지 못했습니다...</translation>
    </message>
</context>
<context>
    <name>CsCalibrator</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished">공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled Value (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceText</name>
    <message>
        <source>Use exactly %1 characters of plain ASCII (letters, digits and signs), without blanks or commas.</source>
        <translation>공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 정확히 %1자 사용하십시오.</translation>
    </message>
    <message>
        <source>Use at most %1 characters of plain ASCII (letters, digits and signs), without blanks or commas.</source>
        <translation>공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 최대 %1자까지 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Your work will be erased. Would you like to continue?</source>
        <translation>작업 내용이 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>the Factory Reset is completed.</source>
        <translation>공장 초기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>factory reset failed...!</source>
        <translation>공장 초기화 실패...!</translation>
    </message>
</context>
<context>
    <name>GasCalibration</name>
    <message>
        <source>The span gas concentration must be greater than 0 ppm.</source>
        <translation>스팬 가스 농도는 0 ppm보다 커야 합니다.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Please specify the sensor type.</source>
        <translation>센서 종류를 지정하십시오.</translation>
    </message>
    <message>
        <source>Do you want to change the parameters?</source>
        <translation>파라미터를 변경하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>GasChannels</name>
    <message>
        <source>change the sensor to the digital filter mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation type="unfinished">센서 온도 보상 모드를 다음으로 변경: </translation>
    </message>
    <message>
        <source>The sensor name cannot be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the celsius mode...</source>
        <translation type="unfinished">장치의 온도 모드를 섭씨로 변경하는 중...</translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation type="unfinished">장치의 온도 모드를 화씨로 변경하는 중...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation type="unfinished">오류! 장치의 온도 모드를 섭씨로 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation type="unfinished">오류! 장치의 온도 모드를 화씨로 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode...</source>
        <translation type="unfinished">오류! 장치의 온도 모드를 섭씨로 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation type="unfinished">오류! 장치의 온도 모드를 화씨로 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation type="unfinished">성공! 장치의 온도 모드를 섭씨로 적용했습니다.</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation type="unfinished">성공! 장치의 온도 모드를 화씨로 적용했습니다.</translation>
    </message>
    <message>
        <source>FAIL! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GsCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished">공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GspCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished">공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Input Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Clean Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reports this time; it cannot be changed from here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>DA Ridoziroru Log Window</source>
        <translation>DA Ridoziroru 로그 창</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>passwod</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Save Log File</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>log Files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>save log file Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t Open File</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LoraIdentifiers</name>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>LoraWveCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA BAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA ADR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA LBT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA TX POWER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA Retrans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LORA Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVEUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPEUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPKEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished">보기</translation>
    </message>
    <message>
        <source>LORA Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DA Ridoziroru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Command Delay</source>
        <translation>명령 지연</translation>
    </message>
    <message>
        <source>ZQ Device</source>
        <translation>ZQ 장치</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close ZQ Device</source>
        <translation>ZQ 장치 닫기</translation>
    </message>
    <message>
        <source>Reset ZQ Device</source>
        <translation>ZQ 장치 리셋</translation>
    </message>
    <message>
        <source>Auto Start the first device</source>
        <translation>첫 번째 장치 자동 시작</translation>
    </message>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrowind Zedizozeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ZQ Series Devices were found.</source>
        <translation>ZQ 시리즈 장치를 찾았습니다.</translation>
    </message>
    <message>
        <source>Open device Error!</source>
        <translation>장치 열기 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t opened the serial port:[</source>
        <translation>시리얼 포트를 열 수 없습니다:[</translation>
    </message>
    <message>
        <source>],serial no:[</source>
        <translation>],시리얼 번호:[</translation>
    </message>
    <message>
        <source>Timer Stop.</source>
        <translation>타이머 정지.</translation>
    </message>
    <message>
        <source>error! This device is not supported...</source>
        <translation>오류! 지원되지 않는 장치입니다...</translation>
    </message>
    <message>
        <source>error! This device is not supported.</source>
        <translation>오류! 지원되지 않는 장치입니다.</translation>
    </message>
    <message>
        <source>the device takes no data: polling waits for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device takes data again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiGasPage</name>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation>센서 종류를 다음 모드로 변경: </translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation>센서 온도 보상 모드를 다음으로 변경: </translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation>전체 제로 교정</translation>
    </message>
    <message>
        <source>Your work will be erased. Would you like to continue?</source>
        <translation>작업 내용이 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>단위: %1</translation>
    </message>
</context>
<context>
    <name>MzrCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation type="unfinished">전체 제로 교정</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorawan DEVEUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorawan APPEUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorawan APPKEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished">보기</translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature &amp;&amp; offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity &amp;&amp; offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm/uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTermView</name>
    <message>
        <source>Font color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>배경 색</translation>
    </message>
</context>
<context>
    <name>PairSelector</name>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>DA Ridoziroru Passwod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished">오류</translation>
    </message>
</context>
<context>
    <name>PmCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#/cm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#/m3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#/ft3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pm2.5 , pm10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pm1.0 , pm4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pm0.5 , particle size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC , eCO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp , Humi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Factory Reset is failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibration mode is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor output mode to &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the counter mode to &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibrate Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to change to zero calibrate mode?
You have to wait for 4 hours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeCalibration</name>
    <message>
        <source>Do you want to calibrate the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaledInputWizards</name>
    <message>
        <source>Do you want to calibrate the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished">오류</translation>
    </message>
    <message>
        <source>The channel&apos;s settings have not been read from the device. Press REFRESH first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to scale the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ Devices</source>
        <translation>ZQ 장치</translation>
    </message>
</context>
<context>
    <name>SingleGasPage</name>
    <message>
        <source>success! apply sensor output mode settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply sensor output mode settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply sensor output mode settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation type="unfinished">센서 종류를 다음 모드로 변경: </translation>
    </message>
    <message>
        <source>change the Lower explosive level to the Output Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation type="unfinished">센서 온도 보상 모드를 다음으로 변경: </translation>
    </message>
</context>
<context>
    <name>TemperatureUnit</name>
    <message>
        <source>change the device&apos;s temperature mode to the celsius mode...</source>
        <translation>장치의 온도 모드를 섭씨로 변경하는 중...</translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>장치의 온도 모드를 화씨로 변경하는 중...</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>성공! 장치의 온도 모드를 섭씨로 적용했습니다.</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>성공! 장치의 온도 모드를 화씨로 적용했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>오류! 장치의 온도 모드를 섭씨로 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>오류! 장치의 온도 모드를 화씨로 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode...</source>
        <translation>오류! 장치의 온도 모드를 섭씨로 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>오류! 장치의 온도 모드를 화씨로 적용하지 못했습니다...</translation>
    </message>
</context>
<context>
    <name>TsCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished">공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueStyle</name>
    <message>
        <source>The device sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardSession</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished">오류</translation>
    </message>
    <message>
        <source>Please specify the sensor type.</source>
        <translation type="unfinished">센서 종류를 지정하십시오.</translation>
    </message>
    <message>
        <source>CHANNEL </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQ60Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#/cm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOC Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pm2.5 , pm1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pm0.5 , VOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp , Humi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor output mode to &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the tvoc sensor unit to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq10Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq11Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq20ACalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4~20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0~20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0~1000mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Trigger Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH1 OR CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH1 AND CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled Value (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LO/HI Edge OutBound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LO/HI Edge InBound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event LO Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event HI Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Event Diff. Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq40Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC-K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC-T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq50Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC,Humi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC,CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOC Calibration (In clean air)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(0, 170, 127);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Calibration (For 12 hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(255, 0, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation type="unfinished">센서 종류를 다음 모드로 변경: </translation>
    </message>
    <message>
        <source>change the sensor unit to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the sensor and plug it in again.
Normal operation after 12 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please retry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to calibrate for 12 hours?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq51Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero is a smart filter mode. For most applications, a filter setting of 32 is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;For most applications, a filter setting of 32 is recommended.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;If the filter is set to zero, &lt;span style=&quot; font-size:10pt;&quot;&gt;a smart filter mode&lt;/span&gt;will be used in which the filter response is altered to suit the prevailing conditions. This is useful if there is a combination of steady state conditions, with some periods of rapidly changing concentrations.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Version Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq52Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%,&apos;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mbar,mbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm,mmh2o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%,mbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%,NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 Version Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation type="unfinished">센서 종류를 다음 모드로 변경: </translation>
    </message>
</context>
<context>
    <name>Zq53Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Slope Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Current Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Range Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Shift Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change the parameters?</source>
        <translation type="unfinished">파라미터를 변경하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Zq54Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%LEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Slope Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Current Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Range Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Shift Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq58Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation type="unfinished">전체 제로 교정</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 ABC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm/uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the CO2 sensor to auto background Calibration mode </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zq59Calibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Binary Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero is a smart filter mode. For most applications, a filter setting of 32 is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;For most applications, a filter setting of 32 is recommended.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;If the filter is set to zero, &lt;span style=&quot; font-size:10pt;&quot;&gt;a smart filter mode&lt;/span&gt;will be used in which the filter response is altered to suit the prevailing conditions. This is useful if there is a combination of steady state conditions, with some periods of rapidly changing concentrations.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Version Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
